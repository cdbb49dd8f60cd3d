// Differential Pairs: the edge-coupled microstrip pairs with every output, the shared
// output block's edges, the ratio warnings, the permittivity check, the layer and unit
// switches, the target window, the protocols and "Send to Via Calculator".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driver_fixture.h"

using testing_support::StartedOn;
using testing_support::TextsOf;
using Texts = std::vector<std::string>;

namespace {

constexpr int kPairs = 5;

// Information panel: T, W/H, S/H, Lsat; then the panel's results and the window.
const Texts kInfo = {"Label56", "Label397", "Label398", "Label403"};
const Texts kResults = {"Edit28", "Edit29", "Edit388", "Edit389", "Edit390",
                        "Edit391", "Edit392", "Edit393", "Edit396", "Edit397"};
const Texts kWindow = {"Edit30", "Edit31"};

void Set(app::Driver& d, const std::vector<std::pair<const char*, const char*>>& inputs) {
    for (auto [field, text] : inputs) d.Type(field, text);
    d.Click("Button1");
}

}  // namespace

TEST(DifferentialPairs, SurfaceAndEmbeddedPairsWithEveryOutput) {
    struct Case {
        const char* name;
        const char* decimal;
        int units;
        int item;
        std::vector<std::pair<const char*, const char*>> inputs;
        Texts info, results, window;
    } cases[] = {
        {"surface defaults", ".", 0, 0, {},
         {"2.10 mils", "0.667", "0.333", "3289.27 mils"},
         {"77.504 Ohms", "100.979 Ohms", "50.490 Ohms", "118.971 Ohms", "0.2111", "0.4041", "-13.512", "-7.870",
          "0.0064 V", "0.0123 V"},
         {"112.500 Ohms", "87.500 Ohms"}},
        {"surface under the comma", ",", 0, 0, {},
         {"2,10 mils", "0,667", "0,333", "3289,27 mils"},
         {"77,504 Ohms", "100,979 Ohms", "50,490 Ohms", "118,971 Ohms", "0,2111", "0,4041", "-13,512", "-7,870",
          "0,0064 V", "0,0123 V"},
         {"112,500 Ohms", "87,500 Ohms"}},
        // Lc past Lsat: the saturated voltages Va x Kb and Va x Kb'.
        {"surface saturated", ".", 0, 0, {{"Edit398", "4000"}, {"Edit394", "2"}},
         {"2.10 mils", "0.667", "0.333", "3289.27 mils"},
         {"77.504 Ohms", "100.979 Ohms", "50.490 Ohms", "118.971 Ohms", "0.2111", "0.4041", "-13.512", "-7.870",
          "0.4221 V", "0.8082 V"},
         {"112.500 Ohms", "87.500 Ohms"}},
        {"embedded", ".", 0, 3, {{"Edit32", "20"}},
         {"0.70 mils", "0.500", "0.250", "2943.53 mils"},
         {"69.841 Ohms", "86.941 Ohms", "43.470 Ohms", "112.209 Ohms", "0.2327", "0.4415", "-12.663", "-7.101",
          "0.0079 V", "0.0150 V"},
         {"112.500 Ohms", "87.500 Ohms"}},
        // The same geometry in mm; the 18 um foil is 0.7087 mils.
        {"embedded metric", ".", 1, 3, {{"Edit32", "0.508"}},
         {" 18 um", "0.500", "0.250", "74.77 mm"},
         {"69.811 Ohms", "86.903 Ohms", "43.452 Ohms", "112.161 Ohms", "0.2327", "0.4415", "-12.663", "-7.101",
          "0.0079 V", "0.0150 V"},
         {"112.500 Ohms", "87.500 Ohms"}},
        // With 0.7 mils' worth of hand-entered foil the metric figures are the imperial ones.
        {"embedded metric, typed foil", ".", 1, 3, {{"Edit32", "0.508"}, {"Edit136", "17.78"}},
         {" 18 um", "0.500", "0.250", "74.77 mm"},
         {"69.841 Ohms", "86.941 Ohms", "43.470 Ohms", "112.209 Ohms", "0.2327", "0.4415", "-12.663", "-7.101",
          "0.0079 V", "0.0150 V"},
         {"112.500 Ohms", "87.500 Ohms"}},
        // The window description's heights put H2 below H1: computed without a warning.
        {"embedded, H2 below H1", ".", 0, 3, {},
         {"0.70 mils", "2.000", "1.000", "4330.66 mils"},
         {"102.753 Ohms", "167.737 Ohms", "83.868 Ohms", "125.891 Ohms", "0.1012", "0.2003", "-19.897", "-13.965",
          "0.0023 V", "0.0046 V"},
         {"112.500 Ohms", "87.500 Ohms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = StartedOn(kPairs, c.decimal);
        if (c.units == 1) d->Select("RadioGroup6", 1);
        for (auto [field, text] : c.inputs) {
            if (std::string(field) != "Edit136") continue;
            d->Click("CopperWeight1");
            d->Click("Form6.CheckBox1");
            d->Click("Form6.Button1");
        }
        d->Select("RadioGroup3", c.item);
        Set(*d, c.inputs);
        EXPECT_EQ(TextsOf(*d, kInfo), c.info);
        EXPECT_EQ(TextsOf(*d, kResults), c.results);
        EXPECT_EQ(TextsOf(*d, kWindow), c.window);
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(DifferentialPairs, RatiosOnTheirBoundsAreInRangeAndBeyondThemAWarning) {
    struct Case {
        const char* w;
        const char* s;
        const char* ratioW;
        const char* ratioS;
        const char* colourW;
        const char* colourS;
    } cases[] = {
        {"1.5", "45", "0.100", "3.000", "#000000", "#000000"},
        {"45", "1.5", "3.000", "0.100", "#000000", "#000000"},
        {"50", "1.4", "3.333 Warning!", "0.093 Warning!", "#ff0000", "#ff0000"},
        {"10", "5", "0.667", "0.333", "#000000", "#000000"},
    };
    auto d = StartedOn(kPairs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Set(*d, {{"Edit21", c.w}, {"Edit26", c.s}});
        EXPECT_EQ(TextsOf(*d, {"Label397", "Label398"}), (Texts{c.ratioW, c.ratioS}));
        EXPECT_EQ(d->Query("color", "Label397"), c.colourW);
        EXPECT_EQ(d->Query("color", "Label398"), c.colourS);
    }
    auto comma = StartedOn(kPairs, ",");
    Set(*comma, {{"Edit21", "0,75"}});
    EXPECT_EQ(comma->Query("text", "Label397"), "0,050 Warning!");
}

// Mended: the run used to go on with the rejected permittivity (ErEff 0.697, NaN texts
// for a negative one); it now computes with the 1 the field is reset to.
TEST(DifferentialPairs, PermittivityBelowOneIsResetAndTheRunComputesWithOne) {
    for (const char* typed : {"0.5", "-2"}) {
        SCOPED_TRACE(typed);
        auto d = StartedOn(kPairs);
        d->Type("Edit7", typed);
        d->Enter("Edit7");
        EXPECT_EQ(d->Events().Lines(), Texts{"message: Minimum dielectric constant value can't be less than 1"});
        EXPECT_EQ(d->Query("text", "Edit7"), "1");
        EXPECT_EQ(TextsOf(*d, {"Edit28", "Edit29", "Label403"}),
                  (Texts{"122.391 Ohms", "159.463 Ohms", "5886.93 mils"}));
    }
}

TEST(DifferentialPairs, LayerSwitchSetsThePanelForEachStructure) {
    struct Case {
        int item;
        const char* heightCaption;
        bool secondHeight, zo, plating;
        const char* picture;
        const char* heightHint;
        const char* secondHint;
        int voltageTop;
    } cases[] = {
        {0, "Conductor Height (H)", false, true, true, "Image1",
         "Enter the conductor's distance above its reference plane.", nullptr, 208},
        {1, "Conductor Height (H)", false, true, false, "Image4", "Enter the distance between the two reference planes.",
         nullptr, 208},
        {2, "Conductor Height (H1)", true, true, false, "Image23",
         "Enter the conductor's distance above its reference plane.",
         "Enter the conductor's distance below its reference plane.", 264},
        {3, "Conductor Height (H1)", true, true, false, "Image21",
         "Enter the conductor's distance above its reference plane.", "Enter the thickness of the substrate.", 264},
        {4, "Conductor Height (H)", false, false, false, "Image17",
         "Enter the distance between the two reference planes.", nullptr, 208},
        {5, "Conductor Height (H)", false, false, false, "Image18", "Enter the thickness of the substrate.", nullptr,
         208},
    };
    const Texts pictures = {"Image1", "Image4", "Image23", "Image21", "Image17", "Image18"};
    auto d = StartedOn(kPairs);
    auto shown = [&](bool b) { return std::string(b ? "true" : "false"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        d->Select("RadioGroup3", c.item);
        app::TForm1& f = d->Form1();
        EXPECT_EQ(d->Query("text", "Label40"), c.heightCaption);
        EXPECT_EQ(d->Query("text", "Label58"), "Conductor Height (H2)");
        for (const char* n : {"Label58", "Edit32", "Edit65"}) EXPECT_EQ(d->Query("visible", n), shown(c.secondHeight)) << n;
        for (const char* n : {"Edit28", "Label43"}) EXPECT_EQ(d->Query("visible", n), shown(c.zo)) << n;
        for (const char* n : {"RadioGroup1", "GroupBox32", "Edit138", "Edit139"})
            EXPECT_EQ(d->Query("enabled", n), shown(c.plating)) << n;
        for (const std::string& pic : pictures) EXPECT_EQ(d->Query("visible", pic), shown(pic == c.picture)) << pic;
        EXPECT_EQ(d->Query("hint", "Edit27"), c.heightHint);
        if (c.secondHint) {
            EXPECT_EQ(d->Query("hint", "Edit32"), c.secondHint);
        }
        const int shift = c.voltageTop - 208;
        const std::pair<const char*, int> tops[] = {{"Label391", 208}, {"Edit394", 232}, {"Edit395", 236},
                                                    {"Label47", 264},  {"Edit398", 288}, {"Edit399", 292},
                                                    {"Label401", 320}, {"Edit400", 344}, {"Edit401", 348}};
        for (auto [n, top] : tops) EXPECT_EQ(f.Get<plat::Control>(n).top, top + shift) << n;
        if (c.item != 2) {
            for (const char* n : {"Label192", "Label259", "Label394"}) EXPECT_EQ(d->Query("visible", n), "false");
        }
        EXPECT_EQ(d->Query("visible", "Label69"), shown(c.item == 2)) << "the Padstack panel's caption";
    }
    // Back to item 0 from item 3: the plating returns to T.
    d->Select("RadioGroup3", 3);
    EXPECT_EQ(d->Query("text", "Label56"), "0.70 mils");
    d->Select("RadioGroup3", 0);
    EXPECT_EQ(d->Query("text", "Label56"), "2.10 mils");
}

TEST(DifferentialPairs, SetupStepHidesAndDisablesThePlaneGroup) {
    auto d = StartedOn(kPairs);
    EXPECT_EQ(d->Query("visible", "RadioGroup5"), "false");
    EXPECT_EQ(d->Query("enabled", "RadioGroup5"), "false");
    EXPECT_EQ(d->Query("items", "RadioGroup3"),
              "Edge Cpld Ext|Edge Cpld Int Sym|Edge Cpld Int Asym|Edge Cpld Embed|Broad Cpld Shld|Broad Cpld NShld");
    for (const char* n : {"Label395", "Label396", "Label397", "Label398", "Label400", "Label403"})
        EXPECT_EQ(d->Query("visible", n), "true") << n;
    EXPECT_EQ(d->Query("text", "Label110"), "N/A");
}

TEST(DifferentialPairs, UnitSwitchConvertsTheFiveLengthsAndBack) {
    const Texts fields = {"Edit21", "Edit26", "Edit27", "Edit32", "Edit398"};
    const Texts boxes = {"Edit62", "Edit63", "Edit64", "Edit65", "Edit399"};
    for (const char* decimal : {".", ","}) {
        SCOPED_TRACE(decimal);
        const bool comma = *decimal == ',';
        auto d = StartedOn(kPairs, decimal);
        d->Select("RadioGroup6", 1);
        EXPECT_EQ(TextsOf(*d, fields), comma ? (Texts{"0,254", "0,127", "0,381", "0,127", "2,54"})
                                              : (Texts{"0.254", "0.127", "0.381", "0.127", "2.54"}));
        EXPECT_EQ(TextsOf(*d, boxes), Texts(5, "mm"));
        EXPECT_EQ(d->Query("text", "Label56"), " 53 um");
        EXPECT_EQ(TextsOf(*d, {"Edit394", "Edit400", "Edit151"}), (Texts{"1", "1", "100"}));
        d->Select("RadioGroup6", 0);
        EXPECT_EQ(TextsOf(*d, fields), (Texts{"10", "5", "15", "5", "100"}));
        EXPECT_EQ(TextsOf(*d, boxes), Texts(5, "mils"));
    }
}

TEST(DifferentialPairs, ToleranceSliderSetsTheWindowAndItsPercentage) {
    struct Case {
        int position;
        const char* label;
        const char* commaLabel;
        Texts window;
    } cases[] = {
        {0, "2.5%", "2,5%", {"102.500 Ohms", "97.500 Ohms"}},
        {4, "12.5%", "12,5%", {"112.500 Ohms", "87.500 Ohms"}},
        {9, "25%", "25%", {"125.000 Ohms", "75.000 Ohms"}},
        {3, "10%", "10%", {"110.000 Ohms", "90.000 Ohms"}},
    };
    auto d = StartedOn(kPairs);
    auto comma = StartedOn(kPairs, ",");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        d->Track("TrackBar1", c.position);
        comma->Track("TrackBar1", c.position);
        EXPECT_EQ(d->Query("text", "Label46"), c.label);
        EXPECT_EQ(comma->Query("text", "Label46"), c.commaLabel);
        EXPECT_EQ(TextsOf(*d, kWindow), c.window);
    }
}

TEST(DifferentialPairs, WindowBoundsCountAsInside) {
    // Zdiff 100.979: target 89.759 puts the upper bound (x 1.125) at 100.979 to the
    // thousandth but below the unrounded Zdiff; the slider at 1.25 reaches it.
    struct Case {
        const char* target;
        int position;
        const char* colour;
    } cases[] = {
        {"100", 4, "#00ff00"}, {"89", 4, "#ff0000"}, {"90", 4, "#00ff00"},
        {"115.4", 4, "#00ff00"}, {"115.5", 4, "#ff0000"}, {"80.8", 9, "#00ff00"}, {"80.7", 9, "#ff0000"},
    };
    auto d = StartedOn(kPairs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        d->Track("TrackBar1", c.position);
        d->Type("Edit151", c.target);
        d->Enter("Edit151");
        EXPECT_EQ(d->Query("color", "Shape1"), c.colour);
    }
}

// A Zdiff that is not a number (the logarithm's domain error) lies outside the window:
// red, and the run goes on to the ratio warnings. It used to end there with "Invalid
// floating point operation", leaving the ratios unjudged.
TEST(DifferentialPairs, ZdiffNotANumberIsOutsideTheWindowAndTheRunGoesOn) {
    auto d = StartedOn(kPairs);
    d->Select("RadioGroup3", 3);
    d->Events().Clear();
    Set(*d, {{"Edit21", "-5"}});
    EXPECT_EQ(d->Events().Lines(), Texts{"message: log: DOMAIN error"});
    EXPECT_EQ(d->Query("text", "Edit29"), "+NAN Ohms");
    EXPECT_EQ(d->Query("color", "Shape1"), "#ff0000");
    EXPECT_EQ(TextsOf(*d, {"Label397", "Label398"}), (Texts{"-1.000 Warning!", "1.000"}));
    EXPECT_EQ(d->Query("color", "Label397"), "#ff0000");
}

TEST(DifferentialPairs, ProtocolsWriteTheirTargetsAndSolve) {
    const char* targets[] = {"100", "100", "100", "90", "90", "100", "100", "100", "100",
                             "100", "95",  "85",  "100", "100", "85", "85", "90"};
    auto d = StartedOn(kPairs);
    EXPECT_EQ(d->Query("text", "ComboBox5"), "DDR2 CLK/DQS");
    for (int item = 0; item < 17; ++item) {
        SCOPED_TRACE(item);
        d->Choose("ComboBox5", item);
        EXPECT_EQ(d->Query("text", "Edit151"), targets[item]);
    }
    d->Choose("ComboBox5", 14);  // "PCIe Gen3"
    EXPECT_EQ(TextsOf(*d, kWindow), (Texts{"95.625 Ohms", "74.375 Ohms"}));
    d->Type("Edit151", "77");
    d->Choose("ComboBox5", 17);  // "Custom" keeps the text and still solves
    EXPECT_EQ(d->Query("text", "ComboBox5"), "Custom");
    EXPECT_EQ(TextsOf(*d, kWindow), (Texts{"86.625 Ohms", "67.375 Ohms"}));
}

TEST(DifferentialPairs, TargetFieldClickEmptiesItAndExitRestoresAnEmptyOne) {
    auto d = StartedOn(kPairs);
    d->Click("Edit151");
    EXPECT_EQ(d->Query("text", "Edit151"), "");
    EXPECT_EQ(d->Query("text", "ComboBox5"), "Custom");
    d->Exit("Edit151");
    EXPECT_EQ(d->Query("text", "Edit151"), "100");
    EXPECT_EQ(d->Query("text", "ComboBox5"), "DDR2 CLK/DQS");

    d->Click("Edit151");
    d->Type("Edit151", "95");
    d->Exit("Edit151");
    EXPECT_EQ(d->Query("text", "Edit151"), "95");
    EXPECT_EQ(d->Query("text", "ComboBox5"), "Custom");
    d->Click("Edit151");
    EXPECT_EQ(d->Query("text", "Edit151"), "") << "every click empties it";
    EXPECT_TRUE(d->Events().Lines().empty()) << "no run";
}

TEST(DifferentialPairs, EmptyTargetWithEnterFailsAfterTheStructureOutputs) {
    auto d = StartedOn(kPairs);
    d->Click("Edit151");
    d->Type("Edit21", "20");
    d->Enter("Edit151");
    EXPECT_EQ(d->Events().Lines(), Texts{"error: '' is not a valid floating point value"});
    EXPECT_EQ(d->Query("text", "Label397"), "1.333") << "the ratio written in the block";
    EXPECT_EQ(TextsOf(*d, kWindow), (Texts{"112.500 Ohms", "87.500 Ohms"})) << "the window as it was";
}

TEST(DifferentialPairs, SendToViaCalculatorHandsOverTheLastZdiff) {
    for (const char* decimal : {".", ","}) {
        SCOPED_TRACE(decimal);
        auto d = StartedOn(kPairs, decimal);
        d->Click("Button18");
        EXPECT_EQ(d->Form1().ProgramIndex, 17);
        EXPECT_EQ(d->Query("index", "RadioGroup5"), "1");
        EXPECT_EQ(d->Query("text", "Edit386"), *decimal == ',' ? "100,979" : "100.979");
    }
}

// A Zdiff a math error left as no number is refused as the via Solve would refuse its
// text; the via panel keeps its own value and the pairs stay.
TEST(DifferentialPairs, SendToViaCalculatorRefusesAZdiffThatIsNoNumber) {
    auto d = StartedOn(kPairs);
    d->Type("Edit27", "-1");
    d->Enter("Edit27");
    ASSERT_EQ(d->Query("text", "Edit29"), "+NAN Ohms");  // after its math-error box
    const std::string before = d->Query("text", "Edit386");
    d->Events().Clear();
    d->Click("Button18");
    EXPECT_EQ(d->Events().Lines(), Texts{"error: '+NAN' is not a valid floating point value"});
    EXPECT_EQ(d->Form1().ProgramIndex, kPairs);
    EXPECT_EQ(d->Query("text", "Edit386"), before);
}

TEST(DifferentialPairs, EnterInAnInputSolves) {
    auto d = StartedOn(kPairs);
    for (const char* field : {"Edit21", "Edit26", "Edit27", "Edit394", "Edit398", "Edit400"}) {
        SCOPED_TRACE(field);
        const std::string before = d->Query("text", "Edit396");
        d->Type(field, "12");
        d->Enter(field);
        EXPECT_NE(d->Query("text", "Edit396"), before);
    }
}

TEST(DifferentialPairs, StriplinePairsInBothBranchesAndBothModes) {
    struct Case {
        const char* name;
        int units;
        int item;
        std::vector<std::pair<const char*, const char*>> inputs;
        Texts shown;  // Zo, Zdiff, W/H, S/H
        bool notice;
    } cases[] = {
        {"centred", 0, 1, {}, {"31.035 Ohms", "53.241 Ohms", "0.667", "0.333"}, false},
        // The metric branch keeps its own constant 1.9.
        {"centred metric", 1, 1, {{"Edit136", "35.56"}}, {"31.030 Ohms", "53.232 Ohms", "0.667", "0.333"}, false},
        {"offset wide", 0, 2, {}, {"36.055 Ohms", "58.413 Ohms", "0.467", "0.234"}, false},
        {"offset wide metric", 1, 2, {{"Edit136", "35.56"}}, {"36.055 Ohms", "58.413 Ohms", "0.467", "0.234"}, false},
        {"offset, heights exchanged", 0, 2, {{"Edit27", "5"}, {"Edit32", "15"}},
         {"36.055 Ohms", "58.413 Ohms", "0.467", "0.234"}, false},
        {"offset narrow", 0, 2, {{"Edit21", "5"}}, {"47.667 Ohms", "77.227 Ohms", "0.234", "0.234"}, false},
        {"offset narrow metric", 1, 2, {{"Edit21", "0.127"}, {"Edit136", "35.56"}},
         {"47.667 Ohms", "77.227 Ohms", "0.234", "0.234"}, false},
        // Equal heights: the note shows and the results are computed all the same.
        {"offset, equal heights", 0, 2, {{"Edit21", "5"}, {"Edit27", "10"}, {"Edit32", "10"}},
         {"56.417 Ohms", "91.402 Ohms", "0.234", "0.234"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = StartedOn(kPairs);
        d->Select("RadioGroup4", 2);  // 1oz, 1.4 mils
        if (c.units == 1) {
            d->Click("CopperWeight1");
            d->Click("Form6.CheckBox1");
            d->Click("Form6.Button1");
            d->Select("RadioGroup6", 1);
        }
        d->Select("RadioGroup3", c.item);
        Set(*d, c.inputs);
        EXPECT_EQ(TextsOf(*d, {"Edit28", "Edit29", "Label397", "Label398"}), c.shown);
        EXPECT_EQ(d->Query("text", "Label56"), c.units == 1 ? " 36 um" : "1.40 mils");
        for (const char* n : {"Label192", "Label259", "Label394"})
            EXPECT_EQ(d->Query("visible", n), c.notice ? "true" : "false") << n;
        if (c.notice) {
            d->Select("RadioGroup3", 1);
            EXPECT_EQ(d->Query("visible", "Label192"), "false") << "leaving the structure hides the note";
            d->Select("RadioGroup3", 2);
            EXPECT_EQ(d->Query("visible", "Label192"), "true") << "and its next run shows it again";
        }
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(DifferentialPairs, BroadsidePairsWithTheirNotApplicableBlock) {
    const Texts notApplicable(7, "N/A");
    const Texts zoDependent = {"Edit389", "Edit390", "Edit391", "Edit392", "Edit393", "Edit396", "Edit397"};
    struct Case {
        const char* name;
        int units;
        int item;
        Texts shown;  // T, Zdiff, Zodd, W/B, S/B, Lsat
    } cases[] = {
        {"shielded", 0, 4, {"0.70 mils", "43.730 Ohms", "21.865 Ohms", "0.667", "0.333", "2750.89 mils"}},
        {"unshielded", 0, 5, {"0.70 mils", "47.315 Ohms", "23.657 Ohms", "0.667", "0.333", "2750.89 mils"}},
        {"shielded metric", 1, 4, {" 18 um", "43.676 Ohms", "21.838 Ohms", "0.667", "0.333", "69.87 mm"}},
        {"unshielded metric", 1, 5, {" 18 um", "47.277 Ohms", "23.638 Ohms", "0.667", "0.333", "69.87 mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = StartedOn(kPairs);
        if (c.units == 1) d->Select("RadioGroup6", 1);
        d->Select("RadioGroup3", c.item);
        EXPECT_EQ(TextsOf(*d, {"Label56", "Edit29", "Edit388", "Label397", "Label398", "Label403"}), c.shown);
        EXPECT_EQ(TextsOf(*d, zoDependent), notApplicable);
        EXPECT_EQ(d->Query("visible", "Edit28"), "false");
        EXPECT_TRUE(d->Events().Lines().empty());
    }
    // Back to a structure with a Zo: shown again with that structure's value.
    auto d = StartedOn(kPairs);
    d->Select("RadioGroup3", 4);
    d->Select("RadioGroup3", 1);
    EXPECT_EQ(d->Query("visible", "Edit28"), "true");
    EXPECT_EQ(d->Query("text", "Edit28"), "33.200 Ohms");
    d->Select("RadioGroup3", 4);
    Set(*d, {{"Edit21", "50"}});
    EXPECT_EQ(d->Query("text", "Label397"), "3.333 Warning!");
}

// Mended: the results of items 4 and 5 used to follow the Zo of whatever ran before
// (Kb' 0.8526 after item 0 with W 10, 0.7419 with W 20, for the same inputs).
TEST(DifferentialPairs, BroadsideResultsDoNotDependOnThePreviousStructure) {
    Texts after[2];
    for (int i = 0; i < 2; ++i) {
        auto d = StartedOn(kPairs);
        Set(*d, {{"Edit21", i == 0 ? "10" : "20"}});
        d->Select("RadioGroup3", 4);
        Set(*d, {{"Edit21", "10"}});
        after[i] = TextsOf(*d, Texts(kResults.begin() + 1, kResults.end()));  // the hidden Zo keeps its text
    }
    EXPECT_EQ(after[0], after[1]);
}

TEST(DifferentialPairs, BroadsideHeightCheckResetsAndSolvesAgain) {
    struct Case {
        const char* name;
        int baseItem;
        const char* b;
        const char* decimal;
        const char* reset;
        Texts shown;  // Zdiff, W/B, S/B
    } cases[] = {
        {"below", 1, "6", ".", "7.8", {"16.227 Ohms", "1.282", "0.641"}},
        {"below, comma", 1, "6", ",", "7,8", {"16,227 Ohms", "1,282", "0,641"}},
        {"equal", 5, "12", ".", "19", {"32.136 Ohms", "0.526", "0.263"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = StartedOn(kPairs, c.decimal);
        d->Select("RadioGroup4", c.baseItem);
        d->Select("RadioGroup3", 4);
        d->Type("Edit27", c.b);
        d->Enter("Edit27");
        EXPECT_EQ(d->Events().Lines(),
                  Texts{"message: Conductor height can't be less than or equal to conductor thickness + spacing"});
        EXPECT_EQ(d->Query("text", "Edit27"), c.reset);
        EXPECT_EQ(TextsOf(*d, {"Edit29", "Label397", "Label398"}), c.shown);
    }
}

// Mended: a reset height that fails the check again (a typed foil of 0, or one too thin
// to change the reset text) used to repeat the message and the nested solve until the
// stack ran out.
TEST(DifferentialPairs, BroadsideResetThatFailsAgainShowsOneMessageAndComputesWithIt) {
    const std::pair<const char*, const char*> cases[] = {{"0", "5"}, {"1E-15", "5"}, {"-1", "2"}};
    for (auto [foil, height] : cases) {
        SCOPED_TRACE(foil);
        auto d = StartedOn(kPairs);
        d->Click("CopperWeight1");
        d->Click("Form6.CheckBox1");
        d->Click("Form6.Button1");
        d->Type("Edit136", foil);
        d->Select("RadioGroup3", 4);
        d->Events().Clear();
        d->Type("Edit27", height);
        d->Enter("Edit27");
        EXPECT_EQ(d->Events().Lines(),
                  Texts{"message: Conductor height can't be less than or equal to conductor thickness + spacing"});
        if (std::string(foil) == "0") {
            EXPECT_EQ(d->Query("text", "Edit27"), "5");
            EXPECT_EQ(TextsOf(*d, {"Edit29", "Edit388"}), (Texts{"0.000 Ohms", "0.000 Ohms"}));
        }
    }
}

// A typed foil so thick that 2T + S, or the reset 4T + S, overflows: the overflow ends
// the run and the height stays. It used to be reset to the text "INF", which every later
// run then refused as not a number.
TEST(DifferentialPairs, BroadsideCheckThatOverflowsEndsTheRunAndKeepsTheHeight) {
    const char* message = "message: Conductor height can't be less than or equal to conductor thickness + spacing";
    const std::pair<const char*, Texts> cases[] = {
        {"1e308", {"error: Floating point overflow"}},
        {"6e307", {message, "error: Floating point overflow"}},
    };
    for (const auto& [foil, events] : cases) {
        SCOPED_TRACE(foil);
        auto d = StartedOn(kPairs);
        d->Click("CopperWeight1");
        d->Click("Form6.CheckBox1");
        d->Click("Form6.Button1");
        d->Select("RadioGroup3", 4);
        d->Type("Edit136", foil);
        d->Events().Clear();
        d->Enter("Edit27");
        EXPECT_EQ(d->Events().Lines(), events);
        EXPECT_EQ(d->Query("text", "Edit27"), "15");
    }
}

TEST(DifferentialPairs, ManualCopperOffersThePlatingFieldOnlyToTheSurfacePair) {
    auto d = StartedOn(kPairs);
    d->Click("CopperWeight1");
    d->Click("Form6.CheckBox1");
    d->Click("Form6.Button1");
    for (int item : {0, 3, 0}) {
        SCOPED_TRACE(item);
        d->Select("RadioGroup3", item);
        EXPECT_EQ(d->Query("enabled", "GroupBox31"), "true");
        EXPECT_EQ(d->Query("enabled", "Edit136"), "true");
        for (const char* n : {"GroupBox32", "Edit138", "Edit139"})
            EXPECT_EQ(d->Query("enabled", n), item == 0 ? "true" : "false") << n;
    }
    // The typed thicknesses: 0.7 + 1.4 on the surface pair, 0.7 alone buried.
    EXPECT_EQ(d->Query("text", "Label56"), "2.10 mils");
    d->Select("RadioGroup3", 3);
    EXPECT_EQ(d->Query("text", "Label56"), "0.70 mils");
}
