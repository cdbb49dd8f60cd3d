// The setup step of every calculator against one table kept here as data: its panel, the
// layer selector, the plane group, the Options column, the Information panel, the stored
// "Program" and how often it solves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_fixture.h"

using testing_support::InstalledStore;
using testing_support::SolveCounter;
using testing_support::Started;
using testing_support::StartedOn;

namespace {

// How RegistryGroup5, the plane group, should look after a step: shown and disabled, hidden, shown
// and enabled, or enabled only when RadioGroup2 has index 1.
enum Plane { ShownOff, Hidden, ShownOn, OnWhenPlanePresent };

// One calculator's expected setup result. index is its program number, checked against
// ProgramIndex, the tab index and the stored "Program".
struct Row {
    int index;
    const char* panel;
    const char* menuItem;
    const char* layerCaption;
    const char* layerItems;  // nullptr: left as the previous calculator had them
    int selected;            // -2: unchanged
    // Expected position and height of RadioGroup3, the layer selector.
    int top, height;
    Plane plane;
    // Pl Cu Man Ly Un Mat Sub ErL Er Tg Rise Amb Vias Solve: 'o' on, 'f' off, '-' left alone
    const char* options;
};

// Item lists shared by several rows, joined with '|' as Query reports them.
const char* const kLayers = "Internal Layer|External Layer";
const char* const kLines = "Microstrip|Stripline";

// Rows are in program order, so kRows[i].index is i. Later tests rely on this when they look rows
// up by calculator number.
const std::vector<Row> kRows = {
    {0, "GroupBox6", "SignalProperties1", " Passive Circuits ", kLines, 0, 424, 81, ShownOff, "fffooooooffffo"},
    {1, "GroupBox15", "RFImpedances1", " Passive Circuits ",
     "Microstrip|Microstrip Embed|Stripline|Stripline Asym|Dual Stripline|Coplanar Wave", 0, 336, 169, Hidden,
     "-oooofoooffffo"},
    {2, "GroupBox5", "ConductorProperties1", " Conductor Layer ", kLayers, 1, 424, 81, OnWhenPlanePresent,
     "-oooofoffooofo"},
    {3, "GroupBox7", "ConversionData1", " Conductor Layer ", nullptr, -2, 424, 81, ShownOff, "ffffoffffffffo"},
    {4, "GroupBox39", "CrosstalkCalculator1", " Conductor Layer ", kLines, 0, 424, 81, ShownOff, "fffooooooffffo"},
    {5, "GroupBox8", "DifferentialPairs1", " Differential Layer ",
     "Edge Cpld Ext|Edge Cpld Int Sym|Edge Cpld Int Asym|Edge Cpld Embed|Broad Cpld Shld|Broad Cpld NShld", 0, 336,
     169, Hidden, "oooooooooffffo"},
    {6, "GroupBox34", "EmbeddedRs1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "ffffoffffffffo"},
    {7, "GroupBox43", "ErEffective1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "ooofoooooffffo"},
    {8, "GroupBox33", "FuseCurrent1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "ooofoffffffofo"},
    {9, "GroupBox11", "Mechanical1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "ffffoffffffffo"},
    {10, "GroupBox13", "ConductorSpacing1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "ffffoffffffffo"},
    {11, "GroupBox47", "OhmsLaw1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "fffffffffffffo"},
    {12, "GroupBox10", "Padstacks1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "ffffoffffffffo"},
    {13, "GroupBox23", "PDNImpedance1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "ffffofoooffffo"},
    {14, "GroupBox20", "PlanarInductors1", " Inductor Geometry ", "Square|Hexagonal|Octagonal|Circular", 0, 336, 169,
     Hidden, "fffooffffffffo"},
    {15, "GroupBox36", "PPMCalculator1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "fffffffffffffo"},
    {16, "GroupBox27", "ThermalManagement1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "fffffffffffofo"},
    {17, "GroupBox1", "ViaProperties1", " Layer Set ", "2 Layer|Multi Layer|Microvia", 1, 424, 81, ShownOn,
     "fffooooooooooo"},
    {18, "GroupBox22", "WavelengthCalculator1", " Conductor Layer ", kLines, 0, 424, 81, ShownOff, "ffffoffffffffo"},
    {19, "GroupBox48", "XlXcReactance1", " Conductor Layer ", kLayers, -1, 424, 81, ShownOff, "fffffffffffffo"},
};

// The controls of each Options-column column, in the order of Row::options.
const std::vector<std::vector<const char*>> kColumns = {
    {"RadioGroup1"},
    {"RadioGroup4"},
    {"Edit136", "Edit137", "Edit138", "Edit139"},
    {"RadioGroup3"},
    {"RadioGroup6"},
    {"Label35"},
    {"ComboBox1"},
    {"Label36"},
    {"Edit7"},
    {"Edit66", "Label9"},
    {"Edit1", "UpDown1", "Label1", "Label2"},
    {"Edit2", "UpDown2", "Label3", "Label4"},
    {"Edit227", "UpDown6"},
    {"Button1"},
};

// The panel of each calculator in program order. After a step, only the row's own panel is
// visible.
const std::vector<const char*> kPanels = {"GroupBox6",  "GroupBox15", "GroupBox5",  "GroupBox7",  "GroupBox39",
                                          "GroupBox8",  "GroupBox34", "GroupBox43", "GroupBox33", "GroupBox11",
                                          "GroupBox13", "GroupBox47", "GroupBox10", "GroupBox23", "GroupBox20",
                                          "GroupBox36", "GroupBox27", "GroupBox1",  "GroupBox22", "GroupBox48"};

// Linear membership test over a short list of calculator numbers.
bool In(int i, std::initializer_list<int> set) {
    for (int k : set)
        if (k == i) return true;
    return false;
}

// Solve runs of a step: the layer selection, the plane group's selection, the final Solve;
// under the comma the plane group again (not on 3, 5, 17) and the layer again on 0 and 2.
int ExpectedSolves(const Row& r, bool comma) {
    // Calculator 0 under the comma has selected 0, so it solves 1 + 1 (layer) + 1 (plane) + 1
    // (comma plane) + 1 (comma layer) = 5 times. Calculator 3 under the point has selected -2 and
    // no plane solve, which gives 1.
    int n = 1;
    if (r.selected >= 0) ++n;
    // Only calculator 3 has no plane-group solve. It is also the one whose plane items stay as
    // they were.
    if (r.index != 3) ++n;
    if (comma && !In(r.index, {3, 5, 17})) ++n;
    if (comma && In(r.index, {0, 2})) ++n;
    return n;
}

// Captions the step writes "N/A" into, or leaves: marked before each step.
const std::vector<const char*> kMarked = {"Label27", "Label28", "Label55", "Label56",
                                          "Label110", "Label285", "Label72", "Label320"};

// Checks the Information panel after step i: which labels are visible and which captions are
// rewritten. A caption that still reads "x" is one the step left untouched.
void CheckInformationPanel(app::Driver& d, int i) {
    auto caption = [&](const char* l) { return d.Query("caption", l); };
    auto visible = [&](const char* l) { return d.Query("visible", l) == "true"; };
    for (const char* l : {"Label23", "Label24", "Label26", "Label27", "Label28"}) {
        // Calculators 5 and 11 hide the temperature labels. Every other calculator shows them.
        EXPECT_EQ(visible(l), !In(i, {5, 11})) << l;
    }
    EXPECT_EQ(caption("Label23"), i == 17 ? "Via Temperature" : "Conductor Temperature");
    // Calculators 2, 3 and 17 write their own captions into Label27 and Label28, so only the
    // others are checked for "N/A".
    if (!In(i, {2, 3, 17})) {
        EXPECT_EQ(caption("Label27"), "N/A");
        EXPECT_EQ(caption("Label28"), "N/A");
    }
    EXPECT_EQ(caption("Label55"), i == 17 ? "Power Dissipation (dBm)" : i == 11 ? "x" : "Total Copper Thickness");
    EXPECT_EQ(caption("Label56"), In(i, {1, 2, 5, 7}) ? "x" : "N/A");
    EXPECT_EQ(caption("Label110"), In(i, {1, 2, 5, 17}) ? "x" : "N/A");
    EXPECT_EQ(caption("Label285"), In(i, {1, 2, 5, 17}) ? "x" : "N/A");
    EXPECT_EQ(caption("Label72"), i == 17 ? "x" : "N/A");
    EXPECT_EQ(caption("Label320"), In(i, {11, 19}) ? "N/A" : "x");
    for (const char* l : {"Label349", "Label350"}) EXPECT_EQ(visible(l), i == 17) << l;
    for (const char* l : {"Label395", "Label396", "Label397", "Label398", "Label400", "Label403"})
        EXPECT_EQ(visible(l), i == 5) << l;
    for (const char* l : {"Label319", "Label320"}) EXPECT_EQ(visible(l), i == 11) << l;
}

// Runs one setup step from whatever state the previous step left, then checks every field of the
// row, so a control that only happened to be right beforehand does not pass.
void CheckStep(app::Driver& d, const Row& r, bool comma) {
    app::TForm1& f = d.Form1();
    for (const char* l : kMarked) f.Get<plat::Label>(l).caption = "x";
    for (const auto& column : kColumns)
        for (const char* c : column) f.Find(c)->enabled = !f.Find(c)->enabled;
    // Disabled here so the check below can show that steps 1, 2 and 5 enable GroupBox31 again.
    for (const char* box : {"GroupBox31", "GroupBox4", "GroupBox3"}) f.Find(box)->enabled = false;
    // Captured for the rows that leave RadioGroup3's items alone (layerItems null), and for
    // calculator 3, which keeps RadioGroup5's items.
    const std::string layerItemsBefore = d.Query("items", "RadioGroup3");
    const std::string layerIndexBefore = d.Query("index", "RadioGroup3");
    const std::string planeItemsBefore = d.Query("items", "RadioGroup5");
    std::vector<bool> enabledBefore;
    for (const auto& column : kColumns) enabledBefore.push_back(f.Find(column.front())->enabled);

    // Counts solve runs per calculator from this point on.
    SolveCounter counter(f);
    d.Click(r.menuItem);

    EXPECT_EQ(f.ProgramIndex, r.index);
    EXPECT_EQ(d.Query("index", "TabControl1"), std::to_string(r.index));
    EXPECT_EQ(d.Stored("Program"), std::to_string(r.index));
    for (const char* panel : kPanels) EXPECT_EQ(d.Query("visible", panel), panel == std::string(r.panel) ? "true" : "false") << panel;
    // This calculator solved exactly as often as ExpectedSolves gives.
    EXPECT_EQ(counter.runs[r.index], ExpectedSolves(r, comma));
    // The total equals this calculator's count, so no other calculator solved during the step.
    EXPECT_EQ(counter.Total(), counter.runs[r.index]);

    // Layer selector.
    EXPECT_EQ(d.Query("caption", "RadioGroup3"), r.layerCaption);
    // The layer selector's geometry, 424/81 or 336/169, comes from the row.
    EXPECT_EQ(f.RadioGroup3.top, r.top);
    EXPECT_EQ(f.RadioGroup3.height, r.height);
    if (r.layerItems) {
        EXPECT_EQ(d.Query("items", "RadioGroup3"), r.layerItems);
        EXPECT_EQ(d.Query("index", "RadioGroup3"), std::to_string(r.selected));
    } else {
        EXPECT_EQ(d.Query("items", "RadioGroup3"), layerItemsBefore);
        EXPECT_EQ(d.Query("index", "RadioGroup3"), layerIndexBefore);
    }

    // Plane group.
    const bool planePresent = d.Query("index", "RadioGroup2") == "1";
    EXPECT_EQ(d.Query("visible", "RadioGroup5"), r.plane == Hidden ? "false" : "true");
    if (r.plane != Hidden) {
        // The group is enabled for ShownOn, or for OnWhenPlanePresent when RadioGroup2 has index
        // 1.
        const bool on = r.plane == ShownOn || (r.plane == OnWhenPlanePresent && planePresent);
        EXPECT_EQ(d.Query("enabled", "RadioGroup5"), on ? "true" : "false");
    }
    EXPECT_EQ(d.Query("caption", "RadioGroup5"), r.index == 17 ? " Property Selection " : " Plane Thickness ");
    EXPECT_EQ(d.Query("hint", "RadioGroup5"), r.index == 17
                                                  ? "Select between single via properties and differential via properties."
                                                  : "Select between a 1oz and a 2oz plane.");
    if (r.index == 3) {
        EXPECT_EQ(d.Query("items", "RadioGroup5"), planeItemsBefore);
    } else {
        // Calculator 17 shows the via choices. Under the comma, the decimal in "0,5oz" follows the
        // separator on every calculator except 5, which keeps the point.
        EXPECT_EQ(d.Query("items", "RadioGroup5"), r.index == 17                  ? "Via Properties|Differential Vias"
                                                   : comma && r.index != 5 ? "0,5oz / 1oz|2oz"
                                                                           : "0.5oz / 1oz|2oz");
        // The plane selection is reset to the first item on every calculator except 3.
        EXPECT_EQ(d.Query("index", "RadioGroup5"), "0");
    }

    // Options column, column by column.
    for (size_t k = 0; k < kColumns.size(); ++k) {
        for (const char* c : kColumns[k]) {
            const char want = r.options[k];
            const bool now = f.Find(c)->enabled;
            if (want == '-') continue;  // the layer switch decides (checked with the layer tables)
            EXPECT_EQ(now, want == 'o') << c;
        }
    }
    // Steps 1, 2 and 5 enable GroupBox31 again after it was disabled above.
    if (In(r.index, {1, 2, 5})) {
        EXPECT_TRUE(f.Find("GroupBox31")->enabled);
    }
    // A temperature the calculator takes can be typed: its box is enabled with it.
    EXPECT_EQ(d.Find("Edit1").Usable(), r.options[10] == 'o');
    // Edit2 is usable exactly when its Options column is on for this row.
    EXPECT_EQ(d.Find("Edit2").Usable(), r.options[11] == 'o');

    // Checks the Information panel after this step's changes.
    CheckInformationPanel(d, r.index);
    // The step logs no events.
    EXPECT_TRUE(d.Events().Lines().empty());
}

}  // namespace

// Runs every row twice, once under the point and once under the comma. Each pass starts on
// calculator 19, so row 0 follows a different calculator.
TEST(SetupStepTable, EveryCalculatorsStepMatchesItsRow) {
    for (const char* separator : {".", ","}) {
        // "Program" is stored as 19 so the program starts on the last calculator.
        app::DriverOptions options{InstalledStore({{"Program", "19"}})};
        options.decimal = separator;
        auto d = Started(options);
        for (const Row& r : kRows) {
            SCOPED_TRACE(std::string(separator) + " calculator " + std::to_string(r.index));
            // Rows run in order, so each step starts from the state the row before it left.
            CheckStep(*d, r, *separator == ',');
        }
        // Once more from Conductor Impedance, so the conversion calculator keeps its items.
        d->Click("RFImpedances1");
        // Clears the impedance step's events so CheckStep's empty-events check sees only the
        // conversion step.
        d->Events().Clear();
        SCOPED_TRACE(std::string(separator) + " conversion after impedance");
        CheckStep(*d, kRows[3], *separator == ',');
    }
}

// On calculator 2, the plane group is enabled only when RadioGroup2 has index 1.
TEST(SetupStepTable, PlaneGroupOnConductorPropertiesFollowsThePlaneChoice) {
    auto d = Started({InstalledStore({{"Program", "2"}})});
    for (int present : {1, 0}) {
        SCOPED_TRACE(present);
        // Sets plane present (1) or absent (0) before the calculator's step runs again.
        d->Select("RadioGroup2", present);
        d->Click("ConductorProperties1");
        EXPECT_EQ(d->Query("enabled", "RadioGroup5"), present ? "true" : "false");
    }
}

// The padstack step disables Button1 only for pad type 1. The detour through calculator 0 turns it
// back on each round, as the check after that click shows.
TEST(SetupStepTable, PadstackStepLeavesSolveOffOnlyForBgaLandSize) {
    auto d = StartedOn(12);
    // Type 1 comes once at the start and once after type 0, so the result does not depend on the
    // type chosen before.
    for (int padType : {1, 0, 1, 2}) {
        SCOPED_TRACE(padType);
        d->Select("RadioGroup14", padType);
        d->Click("SignalProperties1");
        EXPECT_EQ(d->Query("enabled", "Button1"), "true");
        d->Click("Padstacks1");
        EXPECT_EQ(d->Query("enabled", "Button1"), padType == 1 ? "false" : "true");
    }
}

// Every input the calculator computes with can be typed, whatever the calculator before
// left disabled: manual copper turned on elsewhere (the program starting on another
// calculator) leaves the typed-copper boxes off, and the differential vias the boxes of
// the temperatures.
TEST(SetupStepTable, InputsTheCalculatorReadsAreUsableAfterAnyOther) {
    // from and to are calculator numbers. fields lists the inputs that must be usable after the
    // switch.
    struct Case {
        int from;
        bool differentialVias;
        int to;
        std::vector<const char*> fields;
    } cases[] = {
        {3, false, 1, {"Edit136", "Edit138"}}, {3, false, 2, {"Edit136", "Edit138"}},
        {3, false, 5, {"Edit136", "Edit138"}}, {3, false, 7, {"Edit136", "Edit138"}},
        {3, false, 8, {"Edit136", "Edit138"}}, {17, false, 8, {"Edit136", "Edit138"}},
        {17, true, 2, {"Edit1", "Edit2"}},     {17, true, 8, {"Edit2"}},
        {17, true, 16, {"Edit2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.differentialVias ? " differential" : "") + " to " +
                     std::to_string(c.to));
        // Starts on calculator from, with Manual_Copper_Weight stored as 1.
        auto d = StartedOn(c.from, ".", {{"Manual_Copper_Weight", "1"}});
        // Index 1 of calculator 17's plane group is "Differential Vias".
        if (c.differentialVias) d->Select("RadioGroup5", 1);
        // kRows is indexed by calculator number here.
        d->Click(kRows[c.to].menuItem);
        // Each listed input can be typed into after the switch.
        for (const char* field : c.fields) EXPECT_TRUE(d->Find(field).Usable()) << field;
    }
}
