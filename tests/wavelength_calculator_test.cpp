// Wavelength Calculator: the six input units with their unit boxes, the nine fractions
// of the track bar with their captions, both output units, the decimal comma and the
// failures, which leave the earlier result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_fixture.h"

using testing_support::StartedOn;
using Texts = std::vector<std::string>;

namespace {

constexpr int kWavelength = 18;

std::unique_ptr<app::Driver> OnWavelength(const char* decimal = ".", const char* units = "0") {
    return StartedOn(kWavelength, decimal, {{"Units", units}});
}

void Enter(app::Driver& d, const char* field, const char* text) {
    d.Type(field, text);
    d.Enter(field);
}

}  // namespace

TEST(WavelengthCalculator, EveryFractionWithItsCaptionInBothSystems) {
    const Texts captions = {"Full Wave Length", "3/4 Wave Length",  "5/8 Wave Length",
                            "1/2 Wave Length",  "1/4 Wave Length",  "1/10 Wave Length",
                            "1/15 Wave Length", "1/16 Wave Length", "1/20 Wave Length"};
    // Period 10 ns, Er Eff 4. One fifteenth is 0.06666: 3.93389, not 3.93428.
    const Texts inches = {"59.01426", "44.26070", "36.88391", "29.50713", "14.75357",
                          "5.90143",  "3.93389",  "3.68839",  "2.95071"};
    const Texts cm = {"149.89623", "112.42217", "93.68514", "74.94811", "37.47406",
                      "14.98962",  "9.99208",   "9.36851",  "7.49481"};
    auto d = OnWavelength();
    EXPECT_EQ(d->Query("text", "Edit104"), "59.01426 Inches");
    for (int position = 0; position < 9; ++position) {
        d->Track("TrackBar4", position);
        EXPECT_EQ(d->Query("caption", "Label222"), captions[position]);
        EXPECT_EQ(d->Query("text", "Edit104"), inches[position] + " Inches");
        d->Select("RadioGroup6", 1);
        EXPECT_EQ(d->Query("text", "Edit104"), cm[position] + " cm");
        d->Select("RadioGroup6", 0);
    }
    EXPECT_EQ(testing_support::TextsOf(*d, {"Edit103", "Edit150"}), (Texts{"10", "4"})) << "nothing converted";
    EXPECT_TRUE(d->Events().Lines().empty());
}

// 2.5 in each unit, Er Eff 2.25, metric: the unit box text and place follow the unit.
TEST(WavelengthCalculator, PeriodAndFrequencyUnits) {
    struct Case {
        int method, unit;
        const char* box;
        int left, width;
        const char* result;
    } cases[] = {
        {0, 0, "ns", 138, 23, "49.96541 cm"},      {0, 1, "ps", 138, 23, "0.04997 cm"},
        {1, 0, "GHz", 122, 42, "7.99447 cm"},      {1, 1, "MHz", 122, 42, "7994.46555 cm"},
        {1, 2, "KHz", 125, 42, "7994465.54667 cm"}, {1, 3, "Hz", 137, 28, "7994465546.66667 cm"},
    };
    auto d = OnWavelength(".", "1");
    d->Type("Edit103", "2.5");
    Enter(*d, "Edit150", "2.25");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        d->Select("RadioGroup22", c.method);
        d->Select("RadioGroup21", c.unit);
        const auto& box = d->Get<plat::Edit>("Edit280");
        EXPECT_EQ(box.Text(), c.box);
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(d->Query("text", "Edit104"), c.result);
    }
    EXPECT_TRUE(d->Events().Lines().empty());
}

// Switching the method keeps the number and takes the first unit of period, "MHz" of
// frequency, with the captions and hints of the method.
TEST(WavelengthCalculator, InputMethodRelabels) {
    auto d = OnWavelength();
    d->Select("RadioGroup22", 1);
    EXPECT_EQ(d->Query("caption", "Label220"), "Frequency");
    EXPECT_EQ(d->Query("items", "RadioGroup21"), "GHz|MHz|KHz|Hz");
    EXPECT_EQ(d->Query("index", "RadioGroup21"), "1");
    EXPECT_EQ(d->Query("hint", "RadioGroup21"), "Select units for frequency.");
    EXPECT_EQ(d->Query("hint", "Edit103"), "Enter the signal frequency.");
    EXPECT_EQ(d->Query("text", "Edit280"), "MHz");
    EXPECT_EQ(d->Query("text", "Edit104"), "590.14263 Inches");

    d->Select("RadioGroup21", 3);
    d->Select("RadioGroup22", 0);
    EXPECT_EQ(d->Query("caption", "Label220"), "Period");
    EXPECT_EQ(d->Query("items", "RadioGroup21"), "ns|ps");
    EXPECT_EQ(d->Query("index", "RadioGroup21"), "0");
    EXPECT_EQ(d->Query("hint", "RadioGroup21"), "Select units for time.");
    EXPECT_EQ(d->Query("hint", "Edit103"), "Enter the signal period.");
    const auto& box = d->Get<plat::Edit>("Edit280");
    EXPECT_EQ((Texts{box.Text(), std::to_string(box.left), std::to_string(box.width)}), (Texts{"ns", "138", "23"}));
    EXPECT_EQ(d->Query("text", "Edit104"), "59.01426 Inches");
    EXPECT_EQ(d->Query("text", "Edit103"), "10");
    EXPECT_TRUE(d->Events().Lines().empty());
}

TEST(WavelengthCalculator, DecimalCommaAndTheStoredPermittivity) {
    auto d = OnWavelength(",", "1");
    d->Select("RadioGroup22", 1);
    d->Type("Edit103", "1000");
    Enter(*d, "Edit150", "1");
    EXPECT_EQ(d->Query("text", "Edit104"), "29,97925 cm");
    d->Track("TrackBar4", 4);
    EXPECT_EQ(d->Query("text", "Edit104"), "7,49481 cm");
    Enter(*d, "Edit150", "2,5");
    d->Form1().Edit7.SetText("3,7");
    d->Enter("Edit150");
    EXPECT_DOUBLE_EQ(d->Form1().SubstrateEr, 3.7);
    EXPECT_TRUE(d->Events().Lines().empty());
}

// No input checks: a zero divides by zero, a negative Er Eff is the square root's
// domain error, each ending the run with the earlier result or printing its NaN. A zero
// period ends the run before Er Eff is read.
TEST(WavelengthCalculator, Failures) {
    struct Case {
        const char *field, *text;
        std::string event, result;
        const char* erEff = "4";
    } cases[] = {
        {"Edit103", "0", "error: Floating point division by zero", "old"},
        {"Edit150", "0", "error: Floating point division by zero", "old"},
        {"Edit103", "ten", "error: 'ten' is not a valid floating point value", "old"},
        {"Edit150", "-4", "message: sqrt: DOMAIN error", ""},
        {"Edit103", "-10", "", "-59.01426 Inches"},
        {"Edit103", "0", "error: Floating point division by zero", "old", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = OnWavelength();
        d->Get<plat::Edit>("Edit104").SetText("old");
        d->Type("Edit150", c.erEff);
        Enter(*d, c.field, c.text);
        EXPECT_EQ(d->Events().Lines(), c.event.empty() ? Texts{} : Texts{c.event});
        if (c.result.empty())
            EXPECT_NE(d->Query("text", "Edit104").find("NAN Inches"), std::string::npos);
        else
            EXPECT_EQ(d->Query("text", "Edit104"), c.result);
    }
}

TEST(WavelengthCalculator, ReferenceButtonsOpenTheirPagesWithoutSolving) {
    auto d = OnWavelength();
    d->Get<plat::Edit>("Edit104").SetText("old");
    for (const char* button : {"Button7", "Button8", "Button9"}) d->Click(button);
    ASSERT_EQ(d->Events().Lines().size(), 3u);
    for (const std::string& line : d->Events().Lines()) EXPECT_EQ(line.rfind("open: https://", 0), 0u) << line;
    EXPECT_EQ(d->Query("text", "Edit104"), "old");
}

// Every run of the track bar's handler reports a failing input; the caption still
// follows the position.
TEST(WavelengthCalculator, TrackBarWithAFailingInput) {
    auto d = OnWavelength();
    d->Get<plat::Edit>("Edit104").SetText("old");
    d->Type("Edit150", "x");
    d->Track("TrackBar4", 6);
    // Each of the four Solves fails on the same text; it is told once.
    EXPECT_EQ(d->Events().Lines(), Texts(1, "error: 'x' is not a valid floating point value"));
    EXPECT_EQ(d->Query("caption", "Label222"), "1/15 Wave Length");
    EXPECT_EQ(d->Query("text", "Edit104"), "old");
}
