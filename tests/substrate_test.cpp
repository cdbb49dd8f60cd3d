// The substrate material list and its hand-typed Er and Tg fields.
#include <gtest/gtest.h>

#include <string>

#include "driver_fixture.h"
#include "shared_inputs/substrate_table.h"

using testing_support::InstalledStore;
using testing_support::SolveCounter;
using testing_support::Started;

namespace {

constexpr int kViaTab = 17, kErEffectiveTab = 7;

std::unique_ptr<app::Driver> StartedOn(int tab, const char* separator) {
    app::DriverOptions options{InstalledStore({{"Program", std::to_string(tab)}})};
    options.decimal = separator;
    return Started(options);
}

}  // namespace

TEST(Substrate, ListShowsTheTableNamesAndStartsOnFr4) {
    auto d = Started();
    std::string names;
    for (const auto& m : shared_inputs::SubstrateMaterialTable())
        names += (names.empty() ? "" : "|") + std::string(m.name);
    EXPECT_EQ(d->Query("items", "ComboBox1"), names);
    EXPECT_EQ(d->Query("text", "ComboBox1"), "FR-4 STD");
    // The loader applies the design choice, so the modifier is set from the start.
    EXPECT_EQ(d->Form1().MaterialModifier, 0.98);
}

TEST(Substrate, ChoosingAMaterialFillsErTgAndModifierAndSolves) {
    struct Case {
        int row;
        const char* name;
        const char* erPoint;
        const char* erComma;
        const char* tg;
        double modifier;
    } cases[] = {
        {0, "FR-4 STD", "4.6", "4,6", "130", 0.98},     {3, "FR408", "3.8", "3,8", "180", 0.98},
        {8, "Isola P95", "3.78", "3,78", "260", 1.0},   {11, "RO2800", "2.94", "2,94", "N/A", 1.0},
        {14, "RO3010", "10.2", "10,2", "N/A", 1.0},     {16, "RO4350", "3.66", "3,48", "280", 1.0},
        {36, "N4000-29", "4.5", "4,5", "185", 0.98},    {43, "Kapton", "3.4", "3,4", "400", 1.0},
        {44, "Air", "1", "1", "N/A", 1.0},
    };
    for (const char* separator : {".", ","}) {
        auto d = StartedOn(kViaTab, separator);
        SolveCounter counter(d->Form1());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(separator) + " " + c.name);
            d->Choose("ComboBox1", 45);  // away from the row, so every value must be written
            d->Form1().MaterialModifier = 0;
            counter.runs.clear();
            d->Choose("ComboBox1", c.row);
            EXPECT_EQ(d->Query("text", "ComboBox1"), c.name);
            EXPECT_EQ(d->Query("text", "Edit7"), *separator == ',' ? c.erComma : c.erPoint);
            EXPECT_EQ(d->Query("text", "Edit66"), c.tg);
            EXPECT_EQ(d->Form1().MaterialModifier, c.modifier);
            EXPECT_EQ(counter.runs[kViaTab], 1);
        }
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(Substrate, CustomKeepsTheValuesAndStillSolves) {
    auto d = Started();
    d->Choose("ComboBox1", 16);
    d->Type("Edit7", "3.1");
    SolveCounter counter(d->Form1());
    d->Choose("ComboBox1", shared_inputs::kCustomRow);
    EXPECT_EQ(d->Query("text", "ComboBox1"), "Custom");
    EXPECT_EQ(d->Query("text", "Edit7"), "3.1");
    EXPECT_EQ(d->Query("text", "Edit66"), "280");
    EXPECT_EQ(d->Form1().MaterialModifier, 1.0);
    EXPECT_EQ(counter.Total(), 1);
}

TEST(Substrate, AirIsRefusedOnErEffectiveAndFr4TakesItsPlace) {
    struct Case {
        const char* separator;
        const char* er;
    } cases[] = {{".", "4.6"}, {",", "4,6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        auto d = StartedOn(kErEffectiveTab, c.separator);
        d->Choose("ComboBox1", 16);  // modifier 1.0, Tg 280: the reset must undo both
        d->Events().Clear();
        SolveCounter counter(d->Form1());
        d->Choose("ComboBox1", shared_inputs::kAirRow);
        ASSERT_EQ(d->Events().Lines().size(), 1u);
        EXPECT_EQ(d->Events().Lines()[0], "message: Air cannot be selected for this calculator");
        EXPECT_EQ(d->Query("text", "ComboBox1"), "FR-4 STD");
        EXPECT_EQ(d->Query("text", "Edit7"), c.er);
        EXPECT_EQ(d->Query("text", "Edit66"), "130");
        EXPECT_EQ(d->Form1().MaterialModifier, 0.98);
        EXPECT_EQ(counter.Total(), 1);
    }
}

TEST(Substrate, FlagOfNeitherValueChangesNothingAndDoesNotSolve) {
    auto d = Started();
    d->Form1().Label165.caption = "Label165";
    SolveCounter counter(d->Form1());
    d->Choose("ComboBox1", 16);
    EXPECT_EQ(d->Query("text", "Edit7"), "4.6");
    EXPECT_EQ(d->Query("text", "Edit66"), "130");
    EXPECT_EQ(d->Form1().MaterialModifier, 0.98);
    EXPECT_EQ(counter.Total(), 0);
}

TEST(Substrate, ClickingIntoErShowsCustomAndLeavingItEmptyRestoresFr4Er) {
    struct Case {
        const char* separator;
        const char* er;
    } cases[] = {{".", "4.6"}, {",", "4,6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        auto d = StartedOn(kViaTab, c.separator);
        d->Choose("ComboBox1", 43);  // Kapton: Tg 400, modifier 1.0
        SolveCounter counter(d->Form1());
        d->Click("Edit7");
        EXPECT_EQ(d->Query("text", "Edit7"), "");
        EXPECT_EQ(d->Query("text", "ComboBox1"), "Custom");
        d->Exit("Edit7");
        EXPECT_EQ(d->Query("text", "ComboBox1"), "FR-4 STD");
        EXPECT_EQ(d->Query("text", "Edit7"), c.er);
        EXPECT_EQ(d->Query("text", "Edit66"), "400");
        EXPECT_EQ(d->Form1().MaterialModifier, 1.0);
        EXPECT_EQ(counter.Total(), 0);
    }
}

TEST(Substrate, ClickingIntoTgShowsKaptonAndLeavingItEmptyRestoresFr4Tg) {
    auto d = Started();
    d->Choose("ComboBox1", 16);  // RO4350: Er 3.66, modifier 1.0
    SolveCounter counter(d->Form1());
    d->Click("Edit66");
    EXPECT_EQ(d->Query("text", "Edit66"), "");
    EXPECT_EQ(d->Query("text", "ComboBox1"), "Kapton");
    EXPECT_EQ(d->Query("text", "Edit7"), "3.66");  // Kapton's values are not applied
    d->Exit("Edit66");
    EXPECT_EQ(d->Query("text", "ComboBox1"), "FR-4 STD");
    EXPECT_EQ(d->Query("text", "Edit66"), "130");
    EXPECT_EQ(d->Query("text", "Edit7"), "3.66");
    EXPECT_EQ(d->Form1().MaterialModifier, 1.0);
    EXPECT_EQ(counter.Total(), 0);
}

TEST(Substrate, LeavingATypedFieldKeepsItsText) {
    auto d = Started();
    d->Choose("ComboBox1", 16);
    d->Click("Edit7");
    d->Type("Edit7", "3.3");
    d->Exit("Edit7");
    d->Click("Edit66");
    d->Type("Edit66", "150");
    d->Exit("Edit66");
    EXPECT_EQ(d->Query("text", "Edit7"), "3.3");
    EXPECT_EQ(d->Query("text", "Edit66"), "150");
    EXPECT_EQ(d->Query("text", "ComboBox1"), "Kapton");
}

TEST(Substrate, ErLeftEmptyUnderAFlagOfNeitherValueStaysEmpty) {
    auto d = Started();
    d->Click("Edit7");
    d->Form1().Label165.caption = "Label165";
    d->Exit("Edit7");
    EXPECT_EQ(d->Query("text", "Edit7"), "");
    EXPECT_EQ(d->Query("text", "ComboBox1"), "Custom");
}
