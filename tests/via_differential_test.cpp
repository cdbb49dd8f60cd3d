// Via Properties, differential vias: the outputs, the pair checks, the property selection
// that switches the panel, the unit switch on the tab, the setup step, and the entry the
// Differential Pairs calculator sends its impedance through.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/via_padstack/via_properties.h"
#include "via_fixture.h"

using testing_support::InstalledStore;
using testing_support::SolveCounter;
using testing_support::Started;
using via_testing::DifferentialOutputs;
using via_testing::Enter;
using via_testing::InProgramOptions;
using via_testing::StartedOnVias;
using via_testing::Texts;
using Outputs = std::vector<std::string>;

namespace {

// Drives the application through a test driver to check the via calculator's differential-pair
// mode. Each test starts a driver, types entries, clicks or selects controls, then compares output
// texts, control states and the event log lines the driver records. Table-driven tests wrap each
// row in SCOPED_TRACE so a failing row names its units, separator or field. Events().Clear()
// before an action keeps only the messages that action raises, and an empty log means no message
// or error appeared. SolveCounter counts solve runs per program index while it is in scope.
constexpr int kDifferential = 1;

// Drill 10, opening 40 by 62 (the single-via opening and length), spacing 60 mils, Er 4.6
// with 18% anisotropy, 1 GBaud, a connected pair of 100 ohms.
const Outputs kDefaultPair = {"53.838 Ohms", "107.677 Ohms", "7.626", "304.19 mils", "-0.6543 dB"};

// Starts on the via tab through StartedOnVias with the given store and decimal separator, then
// selects item 1 of RadioGroup5. Every test built on it therefore begins in the differential mode
// with the default pair computed.
std::unique_ptr<app::Driver> StartedOnPairs(std::map<std::string, std::string> store = {},
                                            const char* decimal = ".") {
    auto d = StartedOnVias(std::move(store), decimal);
    d->Select("RadioGroup5", kDifferential);
    return d;
}

}  // namespace

// The "0" rows report lengths in mils and the "1" rows in mm. Typed entries are entered in order,
// each firing its Enter handler before the outputs are read.
TEST(DifferentialVias, Outputs) {
    struct Case {
        const char* units;
        const char* decimal;
        std::vector<std::pair<const char*, const char*>> typed;
        Outputs outputs;
    } cases[] = {
        {"0", ".", {}, kDefaultPair},
        {"0", ".", {{"Edit206", "0"}}, {"56.209 Ohms", "112.418 Ohms", "6.996", "317.58 mils", "-1.0465 dB"}},
        // the pair impedance (sharing the length's Enter handlers) and the baud rate
        {"0", ".", {{"Edit209", "2.5"}, {"Edit386", "90"}},
         {"53.838 Ohms", "107.677 Ohms", "7.626", "121.67 mils", "-1.6273 dB"}},
        {"1", ".", {{"Edit6", "1.5748"}}, {"53.838 Ohms", "107.677 Ohms", "7.626", "7.7263 mm", "-0.6543 dB"}},
        {"1", ",", {{"Edit6", "1,5748"}}, {"53,838 Ohms", "107,677 Ohms", "7,626", "7,7263 mm", "-0,6543 dB"}},
    };
    for (const auto& c : cases) {
        // The label joins units, separator and the last typed field, so the third row reads
        // "0.Edit386" and the first reads just "0.".
        SCOPED_TRACE(std::string(c.units) + c.decimal + (c.typed.empty() ? "" : c.typed.back().first));
        // The units go into the store before start, so the tab opens already in that unit.
        auto d = StartedOnPairs({{"Units", c.units}}, c.decimal);
        // In the metric rows 1.5748 mm equals the 62 mils default width, so every output but the
        // length unit matches kDefaultPair.
        for (const auto& [field, text] : c.typed) Enter(*d, field, text);
        EXPECT_EQ(DifferentialOutputs(*d), c.outputs);
        // None of these entries trips a check, so the log must stay empty.
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

// A rejected spacing, opening height or width is reset, and the run computes with the
// reset; a spacing just above the drill passes.
TEST(DifferentialVias, ChecksResetAndTheRunComputesWithTheResets) {
    // Both opening checks raise this same text, so it is written once and shared by the H and W
    // rows.
    const std::string clearance = "message: Minimum gnd clearance can't be less than or equal to via hole diameter";
    struct Case {
        const char* units;
        const char* decimal;
        const char* field;
        const char* typed;
        std::vector<std::string> events;
        const char* reset;
        Outputs outputs;
    } cases[] = {
        {"0", ".", "Edit335", "10",
         {"message: Minimum via spacing can't be less than or equal to via hole diameter + 1mil"}, "11",
         {"22.779 Ohms", "45.558 Ohms", "1.365", "718.95 mils", "-8.1377 dB"}},
        {"0", ".", "Edit335", "10.5", {}, "10.5", {"19.194 Ohms", "38.387 Ohms", "0.969", "853.25 mils", "-10.2352 dB"}},
        {"0", ".", "Edit5", "10", {clearance}, "12", {"48.246 Ohms", "96.492 Ohms", "9.496", "272.59 mils", "-0.3130 dB"}},
        {"0", ".", "Edit6", "9", {clearance}, "12", {"41.230 Ohms", "82.461 Ohms", "13.003", "232.95 mils", "-1.7557 dB"}},
        {"1", ",", "Edit335", "0,254",
         {"message: Minimum via spacing can't be less than or equal to via hole diameter + 0,0254mm"}, "0,2794",
         {"22,779 Ohms", "45,558 Ohms", "1,365", "18,2614 mm", "-8,1377 dB"}},
    };
    // With drill 10, spacing 10 is rejected and reset to 11 (drill + 1). Spacing 10.5 is kept as
    // typed. Opening H 10 and W 9 both reset to 12. The metric row is the first row in mm: 0,254
    // mm = 10 mils, reset to 0,2794 = 0,254 + 0,0254.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        auto d = StartedOnPairs({{"Units", c.units}}, c.decimal);
        // Metric rows first set the opening width to 1,5748 mm (62 mils), so their outputs equal
        // the mils row for the same spacing.
        if (*c.units == '1') Enter(*d, "Edit6", "1,5748");
        // Clearing here drops the width entry's events, leaving only those from the field under
        // test.
        d->Events().Clear();
        Enter(*d, c.field, c.typed);
        EXPECT_EQ(d->Events().Lines(), c.events);
        // After Enter the field shows the reset value when rejected, or the typed text when
        // accepted.
        EXPECT_EQ(d->Query("text", c.field), c.reset);
        EXPECT_EQ(DifferentialOutputs(*d), c.outputs);
    }
}

// The hole and Er checks run in both modes, the single-via ones only for a single via; the
// hidden single-via texts are still read.
TEST(DifferentialVias, SharedChecksAndHiddenInputs) {
    auto d = StartedOnPairs();
    app::TForm1& f = d->Form1();
    // The plating text is changed without Enter, so no handler runs. The outputs below still equal
    // kDefaultPair, so the differential results do not depend on it.
    f.Edit9.SetText("5");
    // An empty hole is refused in differential mode too and falls back to 10 mils, which is the
    // default, hence the unchanged outputs.
    Enter(*d, "Edit3", "");
    EXPECT_EQ(d->Events().Lines(),
              (Outputs{"message: Via hole diameter can't be empty, using default of 10mils"}));
    EXPECT_EQ(DifferentialOutputs(*d), kDefaultPair);

    d->Events().Clear();
    // 351 is above the cap, so the field is clamped to 350.
    Enter(*d, "Edit7", "351");
    EXPECT_EQ(d->Events().Lines(), (Outputs{"message: Maximum dielectric constant value can't be greater than 350"}));
    EXPECT_EQ(d->Query("text", "Edit7"), "350");

    d->Events().Clear();
    // The hidden pad text is still parsed when Button1 runs, so its non-numeric value surfaces as
    // a conversion error.
    f.Edit4.SetText("abc");
    d->Click("Button1");
    EXPECT_EQ(d->Events().Lines(), (Outputs{"error: 'abc' is not a valid floating point value"}));
}

TEST(DifferentialVias, PropertySelectionSwitchesThePanel) {
    // Choosing Microvia before the switch shows that the differential mode forces the layer set
    // back to Multi Layer.
    auto d = StartedOnVias({{"IPC_Version", "1"}});
    d->Select("RadioGroup3", 2);  // "Microvia": the differential mode goes back to "Multi Layer"
    // These label texts are captured before the switch to show that disabling them keeps their
    // texts.
    const Outputs thermal = Texts(*d, {"Label110", "Label285", "Label72", "Label350", "Label56"});
    d->Select("RadioGroup5", kDifferential);

    // The differential mode pins the layer set to index 1 and locks it.
    EXPECT_EQ(d->Query("index", "RadioGroup3"), "1");
    EXPECT_EQ(d->Query("enabled", "RadioGroup3"), "false");
    // The single-via defaults are written when the mode is entered.
    EXPECT_EQ(Texts(*d, {"Edit6", "Edit3", "Edit9"}), (Outputs{"62", "10", "1"}));
    EXPECT_EQ(Texts(*d, {"Label5", "Label7", "Label8", "Label11", "Label10", "Label12", "Label83", "Label84", "Label15"}),
              (Outputs{"Drill Hole Diameter", "Ref Plane Opening H", "Ref Plane Opening W", "Via Spacing S",
                       "Differential Impedance", "Er Effective", "Maximum Stub Length", "Odd Mode Impedance",
                       "Insertion Loss"}));
    const std::map<std::string, std::string> hints = {
        {"Edit3", "Enter the drill diameter of the via."},
        {"Edit5", "Enter the internal reference plane opening H of the via."},
        {"Edit6", "Enter the internal reference plane opening W of the via."},
        {"Edit8", "Differential impedance based on via structure."},
        {"Edit10", "Effective dielectric constant based on via structure."},
        {"Edit49", "Maximum stub length of via to avoid unwanted resonant frequency nulls."},
        {"Edit50", "Odd mode impedance based on via structure."},
        {"Edit13", "Insertion loss based on differential calculations."},
    };
    // Streaming the edit name makes a failed hint name its control.
    for (const auto& [edit, hint] : hints) EXPECT_EQ(d->Query("hint", edit), hint) << edit;
    for (const char* shown : {"Edit335", "Edit336", "Edit206", "Edit208", "Edit209", "Edit210", "Edit386", "Edit387",
                              "Label102", "Label105", "Label383", "CheckBox5", "Image46", "Image65", "Edit49",
                              "Edit13", "Edit50", "BitBtn7", "BitBtn9", "BitBtn10"})
        EXPECT_EQ(d->Query("visible", shown), "true") << shown;
    for (const char* hidden : {"Edit9", "Edit56", "Edit4", "Label6", "Edit11", "Edit12", "Edit42", "Edit14",
                               "Label187", "Image7", "Image2", "Image20", "Image64", "Label159", "Label402"})
        EXPECT_EQ(d->Query("visible", hidden), "false") << hidden;
    // The length becomes the opening width: open whatever the IPC version.
    EXPECT_EQ(d->Query("enabled", "Edit6"), "true");
    for (const char* off : {"Label350", "Label56", "Edit1", "Edit2", "GroupBox3", "GroupBox4", "Edit227", "UpDown6",
                            "Label110", "Label285", "Label72"})
        EXPECT_EQ(d->Query("enabled", off), "false") << off;
    EXPECT_EQ(Texts(*d, {"Label110", "Label285", "Label72", "Label350", "Label56"}), thermal);
    EXPECT_EQ(DifferentialOutputs(*d), kDefaultPair);

    // InProgramOptions changes the options dialog's first radio group. The opening width stays
    // editable afterwards.
    InProgramOptions(*d, [&] { d->Select("Form6.RadioGroup1", 2); });
    EXPECT_EQ(d->Query("enabled", "Edit6"), "true");

    // The full-opening box swaps the opening pictures and changes no value.
    d->Click("CheckBox5");
    // With the box ticked, the full-opening picture replaces the partial one.
    EXPECT_EQ(d->Query("visible", "Image64"), "true");
    EXPECT_EQ(d->Query("visible", "Image46"), "false");
    EXPECT_EQ(DifferentialOutputs(*d), kDefaultPair);

    // BitBtn7 raises the loss notice, and the other two each open a link.
    d->Click("BitBtn7");
    d->Click("BitBtn9");
    d->Click("BitBtn10");
    const Outputs& lines = d->Events().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "message: Insertion loss requires a complex formula with multiple variables for a differential via "
              "structure, this is simply a rough estimate based on known impedance values.");
    // rfind from position 0 tests only that the line starts with the prefix.
    EXPECT_EQ(lines[1].rfind("open: https://", 0), 0u);
    EXPECT_EQ(lines[2].rfind("open: https://", 0), 0u);
    // The two buttons must open different pages.
    EXPECT_NE(lines[1], lines[2]);

    // Returning to the single via unticks the full-opening box, swaps the widgets back and
    // restores the single-via captions and hint.
    d->Select("RadioGroup5", 0);
    EXPECT_EQ(d->Query("checked", "CheckBox5"), "false");
    for (const char* hidden : {"CheckBox5", "Image46", "Image64", "Image65", "Edit335", "Edit386", "BitBtn7", "BitBtn9",
                               "BitBtn10"})
        EXPECT_EQ(d->Query("visible", hidden), "false") << hidden;
    for (const char* shown : {"Image7", "Edit9", "Edit4", "Edit11", "Edit12", "Label187"})
        EXPECT_EQ(d->Query("visible", shown), "true") << shown;
    EXPECT_EQ(Texts(*d, {"Label5", "Label7", "Label8", "Label11", "Label10", "Label12", "Label83", "Label84", "Label15"}),
              (Outputs{"Via Hole Diameter", "Ref Plane Opening Diam", "Via Height", "Via Plating Thickness",
                       "Conductor Cross Section", "Via Current", "Via DC Resistance", "Power Dissipation",
                       "Step Response"}));
    EXPECT_EQ(d->Query("hint", "Edit13"),
              "T10-90% step response. Impact on the rise time of a 50 Ohm transmission line.");
    EXPECT_EQ(d->Query("enabled", "RadioGroup3"), "true");
    EXPECT_EQ(d->Query("enabled", "Edit6"), "false");  // IPC-2221 for a single via
    for (const char* on : {"Label350", "Edit1", "GroupBox3", "Edit227", "UpDown6", "Label72"})
        EXPECT_EQ(d->Query("enabled", on), "true") << on;
    // The single-via solve fills Edit10 with a current in amps again.
    EXPECT_EQ(d->Query("text", "Edit10"), "1.1698 Amps");
}

// On this tab the unit switch keeps the mode; its second item now reads "Via Stub Length".
TEST(DifferentialVias, UnitSwitchKeepsTheMode) {
    auto d = StartedOnPairs();
    // Item 1 of RadioGroup6 is mm. RadioGroup5 is relabelled but keeps index 1.
    d->Select("RadioGroup6", 1);
    EXPECT_EQ(d->Query("items", "RadioGroup5"), "Via Properties|Via Stub Length");
    EXPECT_EQ(d->Query("index", "RadioGroup5"), "1");
    EXPECT_EQ(d->Query("caption", "Label5"), "Drill Hole Diameter");
    // Conversions at 0.0254 mm per mil: 10 → 0.254, 60 → 1.524, 40 → 1.016, 62 → 1.5748.
    EXPECT_EQ(Texts(*d, {"Edit3", "Edit335", "Edit5", "Edit6", "Edit336", "Edit55"}),
              (Outputs{"0.254", "1.524", "1.016", "1.5748", "mm", "mm"}));
    EXPECT_EQ(DifferentialOutputs(*d), (Outputs{"53.838 Ohms", "107.677 Ohms", "7.626", "7.7263 mm", "-0.6543 dB"}));
    d->Select("RadioGroup6", 0);
    // Switching back restores the exact mils texts and the default outputs.
    EXPECT_EQ(Texts(*d, {"Edit3", "Edit335", "Edit5", "Edit6"}), (Outputs{"10", "60", "40", "62"}));
    EXPECT_EQ(DifferentialOutputs(*d), kDefaultPair);
    EXPECT_TRUE(d->Events().Lines().empty());
}

// A single via keeps its converted texts in "Multi Layer"; from another layer set the
// mode's return to "Multi Layer" writes that set's metric defaults instead.
TEST(ViaUnitSwitch, SingleViaTextsByLayerSet) {
    // Layer set 1 keeps the converted 1.5748. Sets 0 and 2 show 1.575, that set's metric default
    // written on the return to Multi Layer.
    struct Case {
        int layerSet;
        Outputs texts;  // length, hole, plating, pad
    } cases[] = {
        {1, {"1.5748", "0.254", "0.0254", "0.508"}},
        {0, {"1.575", "0.254", "0.0254", "0.508"}},
        {2, {"1.575", "0.254", "0.0254", "0.508"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layerSet);
        auto d = StartedOnVias();
        d->Select("RadioGroup3", c.layerSet);
        d->Select("RadioGroup6", 1);
        // Each row ends in Multi Layer and the single-via mode, whatever set was chosen.
        EXPECT_EQ(d->Query("index", "RadioGroup3"), "1");
        EXPECT_EQ(d->Query("index", "RadioGroup5"), "0");
        EXPECT_EQ(Texts(*d, {"Edit6", "Edit3", "Edit9", "Edit4"}), c.texts);
        // All five unit labels read mm after the switch.
        EXPECT_EQ(Texts(*d, {"Edit52", "Edit53", "Edit54", "Edit55", "Edit56"}), (Outputs(5, "mm")));
    }
}

// Entering the tab solves three times (layer switch, property selection, its own Solve)
// and always lands on a single via in "Multi Layer" with that set's defaults.
TEST(ViaSetup, EnteringTheTab) {
    // Program "0" starts the driver on another tab, so clicking ViaProperties1 runs the full setup
    // step.
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        app::DriverOptions options{InstalledStore({{"Program", "0"}})};
        options.decimal = separator;
        auto d = Started(options);
        {
            // The counter only counts runs made while it is in scope. A total equal to the tab-17
            // count means no other program solved.
            SolveCounter counter(d->Form1());
            d->Click("ViaProperties1");
            EXPECT_EQ(counter.runs[17], 3);
            EXPECT_EQ(counter.Total(), 3);
        }
        // Edits made before leaving the tab are not kept: re-entering resets the mode, layer set
        // and hole to defaults.
        d->Select("RadioGroup5", kDifferential);
        Enter(*d, "Edit3", "12");
        d->Select("TabControl1", 0);
        d->Select("TabControl1", 17);
        // Entering the tab stores its index as the current program.
        EXPECT_EQ(d->Stored("Program"), "17");
        EXPECT_EQ(d->Query("items", "RadioGroup3"), "2 Layer|Multi Layer|Microvia");
        EXPECT_EQ(d->Query("index", "RadioGroup3"), "1");
        EXPECT_EQ(d->Query("items", "RadioGroup5"), "Via Properties|Differential Vias");
        EXPECT_EQ(d->Query("index", "RadioGroup5"), "0");
        EXPECT_EQ(d->Query("caption", "RadioGroup5"), " Property Selection ");
        EXPECT_EQ(d->Query("caption", "Label5"), "Via Hole Diameter");
        EXPECT_EQ(Texts(*d, {"Edit6", "Edit3", "Edit9"}), (Outputs{"62", "10", "1"}));
        EXPECT_EQ(d->Query("caption", "Label187"), "IPC-2152 with modifiers mode");
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

// What the Differential Pairs calculator's send button does, with its impedance: the
// differential mode, the impedance to three decimals, the loss computed against it.
TEST(SendToViaCalculator, LandsOnTheDifferentialModeWithThePairImpedance) {
    struct Case {
        const char* decimal;
        const char* pairText;
        Outputs outputs;
    } cases[] = {
        {".", "85.123", {"53.838 Ohms", "107.677 Ohms", "7.626", "304.19 mils", "-2.1612 dB"}},
        {",", "85,123", {"53,838 Ohms", "107,677 Ohms", "7,626", "304,19 mils", "-2,1612 dB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimal);
        // Starting on tab 5 stands for the Differential Pairs calculator that calls the send
        // function.
        app::DriverOptions options{InstalledStore({{"Program", "5"}})};
        options.decimal = c.decimal;
        auto d = Started(options);
        app::TForm1& f = d->Form1();
        // Dispatch runs the send through the app, as the send button would. 85.12345 is shown to
        // three decimals as 85.123.
        d->model().App().Dispatch([&] { calc::via_padstack::SendToViaCalculator(f, 85.12345); });
        EXPECT_EQ(f.ProgramIndex, 17);
        EXPECT_EQ(d->Query("index", "TabControl1"), "17");
        EXPECT_EQ(d->Query("index", "RadioGroup5"), "1");
        EXPECT_EQ(d->Query("text", "Edit386"), c.pairText);
        // Only the loss differs from kDefaultPair (-2.1612 vs -0.6543 dB), since it is computed
        // against the sent impedance rather than 100 ohms.
        EXPECT_EQ(DifferentialOutputs(*d), c.outputs);
        EXPECT_TRUE(d->Events().Lines().empty());

        // The setup step's three runs, the property selection's, and the last one.
        d->Select("TabControl1", 5);
        SolveCounter counter(f);
        d->model().App().Dispatch([&] { calc::via_padstack::SendToViaCalculator(f, 100); });
        EXPECT_EQ(counter.runs[17], 5);
        EXPECT_EQ(counter.Total(), 5);
    }
}
