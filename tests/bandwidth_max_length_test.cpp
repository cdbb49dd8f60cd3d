// Bandwidth & Max Conductor Length: both input methods in both unit systems and decimal
// conventions, the track bars, the permittivity check, the method switch and the setup
// step. The expected numbers were worked out apart from the program, from the formulas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "platform/text_number.h"

using testing_support::Local;
using testing_support::Localised;
using testing_support::TypeAndEnter;
using testing_support::KeyAfter;
using testing_support::SolveCounter;
using testing_support::StartedOn;
using Texts = std::vector<std::string>;

namespace {

constexpr int kTab = 0;
const Texts kRisetimeOutputs = {"Edit22", "Edit23", "Edit24", "Edit43", "Edit45"};
const Texts kFrequencyOutputs = {"Edit23", "Edit45"};

std::unique_ptr<app::Driver> OnBandwidth(const char* units = "0", const char* decimal = ".") {
    return StartedOn(kTab, decimal, {{"Units", units}});
}

void SetOld(app::Driver& d, const Texts& outputs) {
    for (const std::string& output : outputs) d.Get<plat::Edit>(output).SetText("old");
}

}  // namespace

TEST(BandwidthMaxLength, RisetimeResultsByLayerAndUnits) {
    struct Case {
        const char* units;
        int layer;  // 0 Microstrip, 1 Stripline
        const char *risetime, *er;
        Texts outputs;
    } cases[] = {
        {"0", 0, "1", "4.6",
         {"350.00000 MHz", "33.72244 Inches", "1.74632 Inches", "139778954.280 m/s", "4.81749 Inches"}},
        // A stripline's rise distance takes Er itself; the speed is the same.
        {"0", 1, "1", "4.6",
         {"350.00000 MHz", "33.72244 Inches", "1.37578 Inches", "139778954.280 m/s", "4.81749 Inches"}},
        {"1", 0, "1", "4.6", {"350.00000 MHz", "85.65499 cm", "4.43565 cm", "139778954.280 m/s", "12.23641 cm"}},
        {"1", 1, "1", "4.6", {"350.00000 MHz", "85.65499 cm", "3.49447 cm", "139778954.280 m/s", "12.23641 cm"}},
        {"0", 0, "0.5", "3",
         {"700.00000 MHz", "16.86122 Inches", "1.01931 Inches", "173085256.327 m/s", "2.40874 Inches"}},
        {"1", 1, "2.5", "3.5", {"140.00000 MHz", "214.13747 cm", "10.01536 cm", "160245809.282 m/s", "30.59104 cm"}},
        // Nothing guards the sign of the rise time.
        {"0", 0, "-1", "4.6",
         {"-350.00000 MHz", "-33.72244 Inches", "-1.74632 Inches", "139778954.280 m/s", "-4.81749 Inches"}},
    };
    for (const char* decimal : {".", ","}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.layer) + " " + c.risetime + " " + c.er + " '" +
                         decimal + "'");
            auto d = OnBandwidth(c.units, decimal);
            d->Select("RadioGroup3", c.layer);
            d->Type("Edit7", Local(*d, c.er));
            TypeAndEnter(*d, "Edit19", c.risetime);
            EXPECT_EQ(testing_support::TextsOf(*d, kRisetimeOutputs), Localised(*d, c.outputs));
            EXPECT_TRUE(d->Events().Lines().empty());
        }
    }
}

TEST(BandwidthMaxLength, FrequencyResultsByUnit) {
    struct Case {
        const char* units;
        int unit;  // GHz, MHz, KHz, Hz
        const char* frequency;
        Texts outputs;
    } cases[] = {
        {"0", 0, "1", {"11.80285 Inches", "1.68612 Inches"}},
        {"1", 0, "1", {"29.97925 cm", "4.28275 cm"}},
        {"0", 1, "1000", {"11.80285 Inches", "1.68612 Inches"}},
        {"1", 1, "100", {"299.79246 cm", "42.82745 cm"}},
        {"0", 2, "500", {"23605.70535 Inches", "3372.24025 Inches"}},
        {"1", 2, "500", {"59958.49160 cm", "8565.49023 cm"}},
        {"0", 3, "2000000", {"5901.42634 Inches", "843.06006 Inches"}},
        {"1", 3, "2000000", {"14989.62290 cm", "2141.37256 cm"}},
    };
    for (const char* decimal : {".", ","}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.unit) + " " + c.frequency + " '" + decimal + "'");
            auto d = OnBandwidth(c.units, decimal);
            d->Select("RadioGroup12", 1);
            // The hidden IPC-2251 results keep their texts in this mode.
            SetOld(*d, {"Edit22", "Edit24", "Edit43"});
            d->Select("RadioGroup20", c.unit);
            TypeAndEnter(*d, "Edit19", c.frequency);
            EXPECT_EQ(testing_support::TextsOf(*d, kFrequencyOutputs), Localised(*d, c.outputs));
            EXPECT_EQ(testing_support::TextsOf(*d, {"Edit22", "Edit24", "Edit43"}), (Texts{"old", "old", "old"}));
            EXPECT_TRUE(d->Events().Lines().empty());
        }
    }
}

TEST(BandwidthMaxLength, TrackBarsSetTheirTextAndFraction) {
    struct Case {
        const char* bar;
        int position;
        const char* text;   // with a point
        const char* field;  // the text's field
        const char* length;  // the maximum length it gives on the design inputs
        const char* lengthField;
    } cases[] = {
        {"TrackBar2", 0, "0.2Sr", "Edit44", "1.39706 Inches", "Edit24"},
        {"TrackBar2", 2, "0.3Sr", "Edit44", "2.09558 Inches", "Edit24"},
        {"TrackBar2", 3, "0.35Sr", "Edit44", "2.44485 Inches", "Edit24"},
        {"TrackBar2", 4, "0.4Sr", "Edit44", "2.79411 Inches", "Edit24"},
        {"TrackBar2", 5, "0.45Sr", "Edit44", "3.14338 Inches", "Edit24"},
        {"TrackBar2", 6, "0.5Sr", "Edit44", "3.49264 Inches", "Edit24"},
        {"TrackBar2", 1, "0.25Sr", "Edit44", "1.74632 Inches", "Edit24"},
        {"TrackBar3", 0, "1/4", "Edit47", "8.43061 Inches", "Edit45"},
        {"TrackBar3", 2, "1/10", "Edit47", "3.37224 Inches", "Edit45"},
        {"TrackBar3", 3, "1/20", "Edit47", "1.68612 Inches", "Edit45"},
        {"TrackBar3", 1, "1/7", "Edit47", "4.81749 Inches", "Edit45"},
    };
    for (const char* decimal : {".", ","}) {
        auto d = OnBandwidth("0", decimal);
        // The design text has a point whatever the convention, until the bar moves.
        EXPECT_EQ(d->Query("text", "Edit44"), "0.25Sr");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " '" + decimal + "'");
            SolveCounter counter(d->Form1());
            d->Track(c.bar, c.position);
            EXPECT_EQ(counter.runs[kTab], 1);
            EXPECT_EQ(d->Query("text", c.field), Local(*d, c.text));
        }
        // Solve reads the positions again on every run.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " '" + decimal + "'");
            d->Track(c.bar, c.position);
            d->Enter("Edit19");
            EXPECT_EQ(d->Query("text", c.lengthField), Local(*d, c.length));
        }
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(BandwidthMaxLength, PermittivityBelowOneIsResetAndTheRunGoesOnWithOne) {
    const Texts erOne = {"350.00000 MHz", "85.65499 cm", "7.00419 cm", "299792458.000 m/s", "12.23641 cm"};
    for (const char* decimal : {".", ","}) {
        auto d = OnBandwidth("1", decimal);
        d->Events().Clear();
        TypeAndEnter(*d, "Edit7", "0.5");
        EXPECT_EQ(d->Events().Lines(), Texts{"message: Minimum dielectric constant value can't be less than 1"});
        EXPECT_EQ(d->Query("text", "Edit7"), "1");
        EXPECT_EQ(testing_support::TextsOf(*d, kRisetimeOutputs), Localised(*d, erOne));
        EXPECT_EQ(d->Form1().SubstrateEr, 1);

        // A frequency needs no permittivity, so none is checked.
        d->Select("RadioGroup12", 1);
        d->Events().Clear();
        TypeAndEnter(*d, "Edit7", "0.5");
        EXPECT_TRUE(d->Events().Lines().empty());
        EXPECT_EQ(d->Query("text", "Edit7"), Local(*d, "0.5"));
    }

    // A rise time that fails as well: the run that reads the reset permittivity fails, and
    // that one fault ends the whole run.
    auto d = OnBandwidth();
    SetOld(*d, kRisetimeOutputs);
    d->Type("Edit7", "0.5");
    d->Events().Clear();
    TypeAndEnter(*d, "Edit19", "0");
    EXPECT_EQ(d->Events().Lines(), (Texts{"message: Minimum dielectric constant value can't be less than 1",
                                          "error: Floating point division by zero"}));
    EXPECT_EQ(d->Query("text", "Edit7"), "1");
    EXPECT_EQ(testing_support::TextsOf(*d, kRisetimeOutputs), Texts(5, "old"));
}

TEST(BandwidthMaxLength, ZeroRisetimeOrFrequencyIsAnErrorThatChangesNoResult) {
    for (int method : {0, 1}) {
        auto d = OnBandwidth();
        d->Select("RadioGroup12", method);
        SetOld(*d, kRisetimeOutputs);
        d->Events().Clear();
        TypeAndEnter(*d, "Edit19", "0");
        EXPECT_EQ(d->Events().Lines(), Texts{"error: Floating point division by zero"}) << method;
        EXPECT_EQ(testing_support::TextsOf(*d, kRisetimeOutputs), Texts(5, "old")) << method;
    }
    auto d = OnBandwidth();
    SetOld(*d, kRisetimeOutputs);
    d->Events().Clear();
    TypeAndEnter(*d, "Edit19", "1ns");
    EXPECT_EQ(d->Events().Lines(), Texts{"error: '1ns' is not a valid floating point value"});
    EXPECT_EQ(testing_support::TextsOf(*d, kRisetimeOutputs), Texts(5, "old"));
}

TEST(BandwidthMaxLength, MethodSwitchResetsTheInputAndShowsItsControls) {
    auto d = OnBandwidth();
    auto& box = d->Get<plat::Edit>("Edit279");
    auto place = [&] { return std::to_string(box.left) + " " + std::to_string(box.width); };
    d->Select("RadioGroup12", 1);
    d->Select("RadioGroup20", 0);  // GHz from an earlier visit
    EXPECT_EQ(d->Query("text", "Edit279"), "GHz");
    d->Select("RadioGroup12", 0);
    EXPECT_EQ(d->Query("text", "Edit19"), "1");
    EXPECT_EQ(d->Query("visible", "RadioGroup20"), "false");
    EXPECT_EQ(d->Query("caption", "Label30"), "Signal Risetime");
    EXPECT_EQ(d->Query("text", "Edit279"), "ns");
    EXPECT_EQ(place(), "146 28");
    EXPECT_EQ(d->Query("visible", "GroupBox41"), "true");
    EXPECT_EQ(d->Query("enabled", "RadioGroup3"), "true");
    EXPECT_EQ(d->Query("hint", "Edit19"), "Enter the signal risetime.");
    EXPECT_EQ(d->Query("text", "Edit22"), "350.00000 MHz");

    {
        SolveCounter counter(d->Form1());
        d->Select("RadioGroup12", 1);
        EXPECT_EQ(counter.runs[kTab], 2);  // the unit's own handler, then the method's
    }
    d->Enter("Edit19");
    EXPECT_EQ(d->Query("text", "Edit19"), "100");
    EXPECT_EQ(d->Query("visible", "RadioGroup20"), "true");
    EXPECT_EQ(d->Query("index", "RadioGroup20"), "1");
    EXPECT_EQ(d->Query("caption", "Label30"), "Frequency");
    EXPECT_EQ(d->Query("text", "Edit279"), "MHz");
    EXPECT_EQ(place(), "132 42");
    EXPECT_EQ(d->Query("visible", "GroupBox41"), "false");
    EXPECT_EQ(d->Query("enabled", "RadioGroup3"), "false");
    EXPECT_EQ(d->Query("hint", "Edit19"), "Enter the signal frequency.");
    EXPECT_EQ(d->Query("text", "Edit23"), "118.02853 Inches");

    // The unit box follows the unit; the number stays and is read in the new unit.
    const struct {
        int item;
        const char *text, *place, *wavelength;
    } units[] = {{0, "GHz", "131 42", "0.11803 Inches"},
                 {2, "KHz", "134 42", "118028.52677 Inches"},
                 {3, "Hz", "146 28", "118028526.77165 Inches"},
                 {1, "MHz", "131 42", "118.02853 Inches"}};
    for (const auto& u : units) {
        d->Select("RadioGroup20", u.item);
        EXPECT_EQ(d->Query("text", "Edit279"), u.text);
        EXPECT_EQ(place(), u.place) << u.text;
        EXPECT_EQ(d->Query("text", "Edit19"), "100");
        EXPECT_EQ(d->Query("text", "Edit23"), u.wavelength);
    }
    EXPECT_TRUE(d->Events().Lines().empty());
}

TEST(BandwidthMaxLength, SetupStepKeepsMethodBarsAndInput) {
    for (const char* decimal : {".", ","}) {
        SCOPED_TRACE(decimal);
        auto d = OnBandwidth("0", decimal);
        d->Track("TrackBar2", 4);
        d->Select("RadioGroup12", 1);
        // The rise-distance bar is hidden with its group in this mode.
        d->Track("TrackBar2", 5);
        d->Select("RadioGroup20", 0);
        TypeAndEnter(*d, "Edit19", "2.5");
        d->Track("TrackBar3", 3);
        d->Select("TabControl1", 17);
        {
            SolveCounter counter(d->Form1());
            d->Select("TabControl1", kTab);
            // The layer switch, the plane group and the step's own run; the decimal comma
            // rebuilds both groups once more.
            EXPECT_EQ(counter.runs[kTab], *decimal == ',' ? 5 : 3);
        }
        EXPECT_EQ(d->Query("index", "RadioGroup12"), "1");
        EXPECT_EQ(d->Query("index", "RadioGroup20"), "0");
        EXPECT_EQ(d->Query("text", "Edit19"), Local(*d, "2.5"));
        EXPECT_EQ(d->Query("position", "TrackBar2"), "4");
        EXPECT_EQ(d->Query("position", "TrackBar3"), "3");
        EXPECT_EQ(d->Query("text", "Edit47"), "1/20");
        // Enabled again, also in frequency mode.
        EXPECT_EQ(d->Query("enabled", "RadioGroup3"), "true");
        EXPECT_EQ(d->Query("caption", "RadioGroup3"), " Passive Circuits ");
        EXPECT_EQ(d->Query("items", "RadioGroup3"), "Microstrip|Stripline");
        EXPECT_EQ(d->Query("index", "RadioGroup3"), "0");
        EXPECT_EQ(d->Query("caption", "Label56"), "N/A");
        EXPECT_EQ(d->Query("text", "Edit23"), Local(*d, "4.72114 Inches"));
        EXPECT_EQ(d->Query("text", "Edit45"), Local(*d, "0.23606 Inches"));
    }
}

TEST(BandwidthMaxLength, KeysUnitSwitchAndLink) {
    auto d = OnBandwidth();
    {
        SolveCounter counter(d->Form1());
        d->Enter("Edit19");
        d->Enter("Edit22");
        EXPECT_EQ(counter.runs[kTab], 1);
        for (const char* field : {"Edit19", "Edit22"}) {
            EXPECT_EQ(KeyAfter(d->Find(field), plat::EventKind::KeyPress, 13), 0) << field;
            EXPECT_EQ(KeyAfter(d->Find(field), plat::EventKind::KeyPress, '5'), '5') << field;
        }
    }
    // Nothing here is converted; the next run writes the other unit.
    TypeAndEnter(*d, "Edit19", "2");
    d->Select("RadioGroup6", 1);
    EXPECT_EQ(d->Query("text", "Edit19"), "2");
    EXPECT_EQ(d->Query("text", "Edit23"), "171.30998 cm");
    d->Select("RadioGroup6", 0);
    EXPECT_EQ(d->Query("text", "Edit23"), "67.44487 Inches");
    d->Events().Clear();
    d->Click("Button10");
    EXPECT_EQ(d->Events().Lines(), Texts{"open: https://encyclopedia.example/wiki/Speed_of_light"});
    EXPECT_EQ(d->Query("hint", "Button10"), "Click for internet resource.");
}
