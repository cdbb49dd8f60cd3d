// Start-up: the loader, the decimal convention, the splash and the copper defaults.
#include <gtest/gtest.h>

#include "app/splash_bands.h"
#include "driver_fixture.h"

using testing_support::InstalledStore;
using testing_support::Started;

TEST(Startup, FirstStartImportsTheInstalledDefaultsBeforeAnythingRuns) {
    app::DriverOptions options;
    options.noStore = true;
    auto d = Started(options);
    EXPECT_TRUE(d->Events().Lines().empty()) << d->Events().Lines().front();
    EXPECT_EQ(d->Query("visible", "Label301"), "false");
    for (const auto& [name, text] : InstalledStore()) EXPECT_EQ(d->Stored(name), text) << name;
    EXPECT_EQ(d->Query("index", "TabControl1"), "17");
    EXPECT_EQ(d->Query("index", "Form6.cbxVclStyles"), "2");
}

TEST(Startup, AKeyWithoutValuesFallsBackToDefaultsAndFinishes) {
    app::DriverOptions options;  // the key exists, empty
    auto d = Started(options);
    EXPECT_TRUE(d->Events().Lines().empty()) << d->Events().Lines().front();
    EXPECT_EQ(d->Query("visible", "Label301"), "true");
    EXPECT_EQ(d->Query("visible", "Form4"), "false");  // splash closed
    EXPECT_EQ(d->Query("caption", "Form4.Label3"), "Starting program....");
    EXPECT_EQ(d->Query("position", "Form4.ProgressBar1"), "0");
    EXPECT_EQ(d->Query("index", "TabControl1"), "17");
    EXPECT_EQ(d->Query("visible", "GroupBox1"), "true");
    EXPECT_EQ(d->Query("text", "Edit136"), "0.7");
    EXPECT_EQ(d->Query("text", "Edit138"), "1.4");
    EXPECT_EQ(d->Query("text", "Form6.Edit1"), "10");
    EXPECT_EQ(d->Stored("Program"), "17");
    EXPECT_EQ(d->Stored("Marvane_Theme"), "2");
    EXPECT_EQ(d->Pump().slept, 101 * 40);
}

TEST(Startup, UnreadableValuesTakeTheirDefaultsSilently) {
    auto d = Started({InstalledStore({{"Units", "x"}, {"Program", "99"}, {"Derating", ""},
                                      {"TH_Via_AR_Setting", "abc"}, {"Marvane_Theme", "7"}})});
    EXPECT_TRUE(d->Events().Lines().empty());
    EXPECT_EQ(d->Query("index", "RadioGroup6"), "0");
    EXPECT_EQ(d->Query("index", "TabControl1"), "17");
    EXPECT_EQ(d->Query("index", "Form6.RadioGroup2"), "0");
    EXPECT_EQ(d->Query("text", "Form6.Edit1"), "10");
    EXPECT_EQ(d->Query("index", "Form6.cbxVclStyles"), "2");
    EXPECT_EQ(d->Query("visible", "Label301"), "false");
}

TEST(Startup, FullStoreRestoresTheOptions) {
    auto d = Started({InstalledStore({{"Program", "2"}, {"Via_Height_Enable", "0"}, {"TH_Via_AR_Setting", "12.50"},
                                      {"UVia_AR_Setting", "0.75"}, {"IPC_Version", "2"}, {"Derating", "1"},
                                      {"Manual_Copper_Weight", "1"}, {"Marvane_Theme", "3"}})});
    EXPECT_TRUE(d->Events().Lines().empty());
    EXPECT_EQ(d->Query("visible", "Label301"), "false");
    EXPECT_EQ(d->Query("index", "TabControl1"), "2");
    EXPECT_EQ(d->Query("visible", "GroupBox5"), "true");
    EXPECT_EQ(d->Query("checked", "Form6.CheckBox2"), "true");
    EXPECT_EQ(d->Query("text", "Form6.Edit1"), "12.5");
    EXPECT_EQ(d->Query("text", "Form6.Edit2"), "0.75");
    EXPECT_EQ(d->Query("index", "Form6.RadioGroup1"), "2");
    EXPECT_EQ(d->Query("index", "Form6.RadioGroup2"), "1");
    EXPECT_EQ(d->Query("checked", "Form6.CheckBox1"), "true");
    EXPECT_EQ(d->Query("visible", "GroupBox31"), "true");
    EXPECT_EQ(d->Query("index", "Form6.cbxVclStyles"), "3");
    EXPECT_EQ(d->Styles().applied.back(), "Slate");
    EXPECT_EQ(d->Stored("TH_Via_AR_Setting"), "12.5");  // stored again by the field's handler
}

TEST(Startup, RegistryStatusOtherThanZeroShowsTheErrorLinkAndStillLoads) {
    auto d = Started({InstalledStore({{"Registry_Status", "1"}, {"Program", "3"}})});
    EXPECT_EQ(d->Query("visible", "Label301"), "true");
    EXPECT_EQ(d->Query("index", "TabControl1"), "3");
}

TEST(Startup, MetricUnitsRunTheUnitSwitchAndKeepItsCopperFields) {
    auto d = Started({InstalledStore({{"Units", "1"}})});
    EXPECT_EQ(d->Query("index", "RadioGroup6"), "1");
    EXPECT_EQ(d->Stored("Units"), "1");
    EXPECT_EQ(d->Query("text", "Edit136"), "25.4");  // the design 1 mil, converted
    EXPECT_EQ(d->Query("text", "Edit138"), "25.4");
}

TEST(Startup, ProgramFiveSetsUpDifferentialPairs) {
    auto d = Started({InstalledStore({{"Program", "5"}})});
    EXPECT_EQ(d->Query("index", "TabControl1"), "5");
    EXPECT_EQ(d->Query("visible", "GroupBox8"), "true");
    EXPECT_EQ(d->Query("visible", "Label395"), "true");
    EXPECT_EQ(d->Form1().ProgramIndex, 5);
}

TEST(Startup, DecimalSeparatorSetsTheFlag) {
    struct Case {
        const char* separator;
        const char* flag;
        const char* baseCopper;
    } cases[] = {{".", "0", "0.7"}, {",", "1", "0,7"}, {";", "0", "0.7"}, {"", "0", "0.7"}};
    for (const Case& c : cases) {
        app::DriverOptions options{InstalledStore({{"Base_Weight", "5"}, {"Plate_Weight", "5"}})};
        options.decimal = c.separator;
        auto d = Started(options);
        SCOPED_TRACE(c.separator);
        EXPECT_EQ(d->Query("caption", "Label165"), c.flag);
        EXPECT_EQ(d->Query("text", "Edit136"), c.baseCopper);
    }
}

TEST(Startup, DecimalCommaRebuildsTheCopperListsAndStoresTheirSelection) {
    app::DriverOptions options{InstalledStore({{"Base_Weight", "5"}, {"Plate_Weight", "5"}})};
    options.decimal = ",";
    auto d = Started(options);
    EXPECT_EQ(d->Query("items", "RadioGroup4"), "0,25oz|0,5oz|1oz|1,5oz|2oz|2,5oz|3oz|4oz|5oz");
    EXPECT_EQ(d->Query("index", "RadioGroup4"), "1");
    EXPECT_EQ(d->Query("items", "RadioGroup1"), "Bare PCB|0,5oz|1oz|1,5oz|2oz|2,5oz|3oz");
    EXPECT_EQ(d->Query("index", "RadioGroup1"), "2");
    EXPECT_EQ(d->Query("text", "Edit138"), "1,4");
    EXPECT_EQ(d->Stored("Base_Weight"), "1");
    EXPECT_EQ(d->Stored("Plate_Weight"), "2");
}

TEST(Startup, PointKeepsTheDesignCopperListsAndStoredWeights) {
    auto d = Started({InstalledStore({{"Base_Weight", "5"}, {"Plate_Weight", "4"}})});
    EXPECT_EQ(d->Query("index", "RadioGroup4"), "1");
    EXPECT_EQ(d->Query("index", "RadioGroup1"), "2");
    EXPECT_EQ(d->Stored("Base_Weight"), "5");
    EXPECT_EQ(d->Stored("Plate_Weight"), "4");
}

TEST(Startup, SplashCaptionsKeepThePreviousBandAtTheEdges) {
    struct Case {
        int position;
        const char* caption;  // nullptr: unchanged
    } cases[] = {{0, "Loading."},   {9, "Loading."},      {10, nullptr}, {11, "Loading.."},
                 {39, "Loading...."}, {41, "Reading registry keys."}, {70, "Reading registry keys..."},
                 {80, nullptr},     {84, "Starting program."},  {85, nullptr}, {99, "Starting program...."},
                 {100, nullptr}};
    for (const Case& c : cases) {
        const char* got = app::SplashCaption(c.position);
        SCOPED_TRACE(c.position);
        if (c.caption) {
            EXPECT_STREQ(got, c.caption);
        } else {
            EXPECT_EQ(got, nullptr);
        }
    }
}

// The IPC version decides whether " Solve For " may leave "Amperage"; a stored version
// outside the three choices must not leave the group free under the with-modifiers
// version, where a width would be shown as a current.
TEST(Startup, IpcVersionSetsTheVersionAndTheSolveForGroup) {
    struct Case {
        const char* stored;
        const char* item;
        const char* solveForEnabled;
    } cases[] = {{"0", "0", "false"}, {"1", "1", "true"},  {"2", "2", "true"},
                 {"3", "0", "false"}, {"-1", "0", "false"}, {"x", "0", "false"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto d = Started({InstalledStore({{"IPC_Version", c.stored}, {"Program", "2"}})});
        EXPECT_EQ(d->Query("index", "Form6.RadioGroup1"), c.item);
        EXPECT_EQ(d->Query("enabled", "RadioGroup8"), c.solveForEnabled);
        d->Select("RadioGroup8", 1);
        const bool widthMode = std::string(c.solveForEnabled) == "true";
        EXPECT_EQ(d->Query("caption", "Label19"), widthMode ? "Conductor Width" : "Conductor Current");
        EXPECT_NE(d->Query("text", "Edit17").find(widthMode ? " mils" : " Amps"), std::string::npos);
    }
}

// An aspect-ratio limit stored under the other decimal convention (the locale changed
// since) keeps its value and is shown in the convention in force.
TEST(Startup, AspectRatioLimitsReadWithEitherDecimalMark) {
    struct Case {
        const char* decimal;
        const char* stored;
        const char* shown;
    } cases[] = {{".", "2,5", "2.5"}, {",", "2.5", "2,5"}, {",", "12,5", "12,5"}, {".", "7", "7"},
                 {",", "1.2.3", "10"}, {".", "abc", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.decimal) + " " + c.stored);
        app::DriverOptions options{InstalledStore({{"TH_Via_AR_Setting", c.stored}, {"UVia_AR_Setting", c.stored}})};
        options.decimal = c.decimal;
        auto d = Started(options);
        EXPECT_TRUE(d->Events().Lines().empty());
        EXPECT_EQ(d->Query("text", "Form6.Edit1"), c.shown);
        EXPECT_EQ(d->Query("text", "Form6.Edit2"), std::string(c.shown) == "10" ? "1" : c.shown);
    }
}
