// Er Effective: the microstrip model's worked lines through the panel, the copper from
// the weight lists or typed in, the unit switch, the Er check computing with its reset,
// the decimal conventions, and both links with the Wavelength Calculator.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "driver_fixture.h"
#include "shared_inputs/substrate_table.h"

using testing_support::StartedOn;
using Texts = std::vector<std::string>;
using Inputs = std::vector<std::pair<const char*, const char*>>;

namespace {

constexpr int kErEffective = 7, kWavelength = 18;

std::unique_ptr<app::Driver> OnErEffective(const char* decimal = ".", std::map<std::string, std::string> store = {}) {
    return StartedOn(kErEffective, decimal, std::move(store));
}

Texts Result(app::Driver& d) { return {d.Query("text", "Edit221"), d.Query("caption", "Label56")}; }

void Enter(app::Driver& d, const Inputs& inputs) {
    for (auto [field, text] : inputs) d.Type(field, text);
    d.Enter(inputs.back().first);
}

}  // namespace

TEST(ErEffective, WorkedLinesOfTheModel) {
    struct Case {
        const char* units;
        int base, plating;  // items of RadioGroup4, RadioGroup1
        Inputs inputs;
        Texts result;
    } cases[] = {
        {"0", 1, 2, {{"Edit25", "5"}}, {"2.9022", "2.10 mils"}},
        {"0", 1, 2, {{"Edit224", "10000"}}, {"2.9197", "2.10 mils"}},
        {"0", 1, 2, {{"Edit224", "0"}}, {"2.9020", "2.10 mils"}},  // the static value
        // 1oz + 1oz: the worked line, then the wider one.
        {"0", 2, 2, {{"Edit25", "5"}}, {"2.8574", "2.80 mils"}},
        {"0", 2, 2, {{"Edit25", "20"}}, {"3.3079", "2.80 mils"}},
        {"1", 2, 2, {{"Edit25", "0.127"}, {"Edit46", "0.254"}}, {"2.8600", " 70 um"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.back().second);
        auto d = OnErEffective(".", {{"Units", c.units}});
        d->Select("RadioGroup4", c.base);
        d->Select("RadioGroup1", c.plating);
        Enter(*d, c.inputs);
        EXPECT_EQ(Result(*d), c.result);
        EXPECT_EQ(d->Query("caption", "Label110"), "N/A");
        EXPECT_EQ(d->Query("enabled", "Edit227"), "false");
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(ErEffective, TypedCopperThickness) {
    auto d = OnErEffective(".", {{"Manual_Copper_Weight", "1"}});
    Enter(*d, {{"Edit136", "1.0"}, {"Edit138", "0.5"}});
    EXPECT_EQ(Result(*d), (Texts{"2.9497", "1.50 mils"}));
    auto metric = OnErEffective(".", {{"Manual_Copper_Weight", "1"}, {"Units", "1"}});
    Enter(*metric, {{"Edit136", "18"}, {"Edit138", "35"}, {"Edit25", "0.127"}, {"Edit46", "0.254"}});
    EXPECT_EQ(Result(*metric), (Texts{"2.9031", " 53 um"}));
    EXPECT_TRUE(d->Events().Lines().empty());
    EXPECT_TRUE(metric->Events().Lines().empty());
}

// Width and height are converted, the frequency is not; the result stays that of the
// same line, up to the metric copper table.
TEST(ErEffective, UnitSwitch) {
    auto d = OnErEffective();
    d->Select("RadioGroup6", 1);
    EXPECT_EQ(testing_support::TextsOf(*d, {"Edit25", "Edit46", "Edit224", "Edit222", "Edit223"}),
              (Texts{"0.127", "0.254", "500", "mm", "mm"}));
    EXPECT_EQ(Result(*d), (Texts{"2.9031", " 53 um"}));
    d->Select("RadioGroup6", 0);
    EXPECT_EQ(testing_support::TextsOf(*d, {"Edit25", "Edit46", "Edit224", "Edit222", "Edit223"}),
              (Texts{"5", "10", "500", "mils", "mils"}));
    EXPECT_EQ(Result(*d), (Texts{"2.9022", "2.10 mils"}));
}

// An Er of 1 or less is refused and reset, and the run goes on with the reset value, so
// the result shown belongs to the Er on screen.
TEST(ErEffective, ErCheckComputesWithTheReset) {
    struct Case {
        const char *decimal, *er, *reset;
        Texts result;
    } cases[] = {
        {".", "1", "1.001", {"1.0006", "2.10 mils"}},
        {".", "0.5", "1.001", {"1.0006", "2.10 mils"}},
        {",", "-3", "1,001", {"1,0006", "2,10 mils"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.er);
        auto d = OnErEffective(c.decimal);
        Enter(*d, {{"Edit7", c.er}});
        EXPECT_EQ(d->Events().Lines(), Texts{"message: Minimum Er value can't be less than or equal to 1"});
        EXPECT_EQ(d->Query("text", "Edit7"), c.reset);
        EXPECT_EQ(Result(*d), c.result);
    }
}

TEST(ErEffective, DecimalConventions) {
    auto comma = OnErEffective(",");
    Enter(*comma, {{"Edit25", "5,0"}});
    EXPECT_EQ(Result(*comma), (Texts{"2,9022", "2,10 mils"}));
    // A flag of neither value (its design caption): the result is not written at all.
    auto neither = OnErEffective();
    neither->Form1().Label165.caption = "Label165";
    neither->Get<plat::Edit>("Edit221").SetText("old");
    neither->Enter("Edit25");
    EXPECT_EQ(neither->Query("text", "Edit221"), "old");
}

// A failure ends the run: the copper total is new, the result old.
TEST(ErEffective, FailuresKeepTheEarlierResult) {
    struct Case {
        std::map<std::string, std::string> store;
        Inputs inputs;
        std::string event;
    } cases[] = {
        {{}, {{"Edit46", "ten"}}, "error: 'ten' is not a valid floating point value"},
        {{}, {{"Edit224", ""}}, "error: '' is not a valid floating point value"},
        {{{"Manual_Copper_Weight", "1"}}, {{"Edit136", "0.7mil"}}, "error: '0.7mil' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        auto d = OnErEffective(".", c.store);
        d->Get<plat::Edit>("Edit221").SetText("old");
        Enter(*d, c.inputs);
        EXPECT_EQ(d->Events().Lines(), Texts{c.event});
        EXPECT_EQ(d->Query("text", "Edit221"), "old");
    }
}

TEST(ErEffective, AirIsRefusedAndTheResultIsFr4s) {
    auto d = OnErEffective();
    d->Choose("ComboBox1", shared_inputs::kAirRow);
    EXPECT_EQ(d->Events().Lines(), Texts{"message: Air cannot be selected for this calculator"});
    EXPECT_EQ(Result(*d), (Texts{"2.9022", "2.10 mils"}));
}

// "Send to Wavelength Calculator": the Wavelength panel is put on "Frequency" in "MHz"
// whatever it showed, so the 500 is read as 500 MHz; the Er Eff travels as its text.
TEST(ErEffective, SendToWavelengthReadsTheFrequencyAsMHz) {
    for (int method = 0; method < 2; ++method) {
        for (int unit = 0; unit < (method == 0 ? 2 : 4); ++unit) {
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(unit));
            auto d = StartedOn(kWavelength);
            d->Select("RadioGroup22", method);
            d->Select("RadioGroup21", unit);
            d->Click("ErEffective1");
            ASSERT_EQ(d->Form1().ProgramIndex, kErEffective);
            d->Type("Edit46", "ten");  // Er Effective is not solved again on the way
            d->Click("Button5");
            EXPECT_EQ(d->Form1().ProgramIndex, kWavelength);
            EXPECT_EQ(d->Query("visible", "GroupBox22"), "true");
            EXPECT_EQ(d->Query("index", "RadioGroup22"), "1");
            EXPECT_EQ(d->Query("items", "RadioGroup21"), "GHz|MHz|KHz|Hz");
            EXPECT_EQ(d->Query("index", "RadioGroup21"), "1");
            EXPECT_EQ(d->Query("caption", "Label220"), "Frequency");
            EXPECT_EQ(d->Query("hint", "Edit103"), "Enter the signal frequency.");
            EXPECT_EQ(d->Query("hint", "RadioGroup21"), "Select units for frequency.");
            const auto& box = d->Get<plat::Edit>("Edit280");
            EXPECT_EQ((Texts{box.Text(), std::to_string(box.left), std::to_string(box.width)}),
                      (Texts{"MHz", "122", "42"}));
            EXPECT_EQ(testing_support::TextsOf(*d, {"Edit103", "Edit150", "Edit104"}),
                      (Texts{"500", "2.9022", "13.85649 Inches"}));
            EXPECT_TRUE(d->Events().Lines().empty());
        }
    }
}

// "Er Eff Calculator": the frequency in MHz that the Wavelength panel's method and unit
// give, in full precision.
TEST(ErEffective, ErEffCalculatorTakesTheFrequencyInMHz) {
    struct Case {
        const char* decimal;
        int method, unit;
        const char *input, *mhz, *result;
    } cases[] = {
        {".", 0, 0, "0.25", "4000", "2.9066"},   {".", 0, 1, "250", "4000", "2.9066"},
        {".", 1, 0, "6", "6000", "2.9105"},      {".", 1, 1, "100", "100", "2.9020"},
        {".", 1, 2, "2500", "2.5", "2.9020"},    {".", 1, 3, "2500000", "2.5", "2.9020"},
        {",", 1, 0, "0,5", "500", "2,9022"},     {",", 1, 2, "2500,5", "2,5005", "2,9020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        auto d = StartedOn(kWavelength, c.decimal);
        d->Select("RadioGroup22", c.method);
        d->Select("RadioGroup21", c.unit);
        d->Type("Edit103", c.input);
        d->Click("Button4");
        EXPECT_EQ(d->Form1().ProgramIndex, kErEffective);
        EXPECT_EQ(d->Query("visible", "GroupBox43"), "true");
        EXPECT_EQ(d->Query("text", "Edit224"), c.mhz);
        EXPECT_EQ(d->Query("text", "Edit221"), c.result);
        EXPECT_EQ(d->Query("text", "Edit103"), c.input) << "the Wavelength panel is left as it was";
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

// A result a math error left as no number is reported as the Wavelength panel's Solve
// reports it; nothing is copied and Er Effective stays.
TEST(ErEffective, SendToWavelengthRefusesAResultThatIsNoNumber) {
    for (const char* result : {"+NAN", "-INF"}) {
        SCOPED_TRACE(result);
        auto d = OnErEffective();
        d->Get<plat::Edit>("Edit221").SetText(result);
        const Texts before = testing_support::TextsOf(*d, {"Edit103", "Edit150", "Edit104"});
        d->Click("Button5");
        EXPECT_EQ(d->Events().Lines(), Texts{std::string("error: '") + result + "' is not a valid floating point value"});
        EXPECT_EQ(d->Form1().ProgramIndex, kErEffective);
        EXPECT_EQ(testing_support::TextsOf(*d, {"Edit103", "Edit150", "Edit104"}), before);
    }
}

// A text that gives no frequency is reported as Solve reports it; nothing is copied and
// the Wavelength Calculator stays.
TEST(ErEffective, ErEffCalculatorRefusesATextWithNoFrequency) {
    struct Case {
        int method;
        const char *input, *event;
    } cases[] = {
        {0, "abc", "error: 'abc' is not a valid floating point value"},
        {0, "0", "error: Floating point division by zero"},
        {1, "1e308", "error: Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        auto d = StartedOn(kWavelength);
        d->Select("RadioGroup22", c.method);
        d->Select("RadioGroup21", 0);
        d->Type("Edit103", c.input);
        d->Click("Button4");
        EXPECT_EQ(d->Events().Lines(), Texts{c.event});
        EXPECT_EQ(d->Form1().ProgramIndex, kWavelength);
        EXPECT_EQ(d->Query("text", "Edit224"), "500");
    }
}

TEST(ErEffective, RoundTripBetweenTheTwoCalculators) {
    auto d = OnErEffective();
    Enter(*d, {{"Edit224", "1234.5"}});
    d->Click("Button5");
    EXPECT_EQ(d->Query("text", "Edit103"), "1234.5");
    d->Type("Edit224", "1");
    d->Click("Button4");
    EXPECT_EQ(d->Query("text", "Edit224"), "1234.5");
    EXPECT_EQ(d->Form1().ProgramIndex, kErEffective);
    d->Click("Button16");
    EXPECT_EQ(d->Events().Lines().size(), 1u);
    EXPECT_EQ(d->Events().Lines()[0].rfind("open: https://", 0), 0u);
}

// Typed copper reaches Er Effective whichever calculator the manual mode was turned on
// in: both boxes of the typed thicknesses are usable here.
TEST(ErEffective, TypedCopperIsReachableAfterAnotherCalculator) {
    for (int from : {3, 2}) {
        SCOPED_TRACE(from);
        auto d = StartedOn(from, ".", {{"Manual_Copper_Weight", "1"}});
        if (from == 2) d->Select("RadioGroup3", 0);  // internal layer: no plating there
        d->Click("ErEffective1");
        EXPECT_TRUE(d->Get<plat::Edit>("Edit136").Usable());
        EXPECT_TRUE(d->Get<plat::Edit>("Edit138").Usable());
        Enter(*d, {{"Edit136", "1.0"}, {"Edit138", "0.5"}});
        EXPECT_EQ(Result(*d), (Texts{"2.9497", "1.50 mils"}));
    }
}
