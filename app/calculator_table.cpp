#include "app/calculator_table.h"

namespace app {

namespace {
constexpr Setting O = Setting::On, F = Setting::Off, K = Setting::Keep;

// Layer selector items the setup steps use.
const std::vector<const char*> kLayers = {"Internal Layer", "External Layer"};
const std::vector<const char*> kLines = {"Microstrip", "Stripline"};
const std::vector<const char*> kStructures = {"Microstrip",     "Microstrip Embed", "Stripline",
                                              "Stripline Asym", "Dual Stripline",   "Coplanar Wave"};
const std::vector<const char*> kPairs = {"Edge Cpld Ext",   "Edge Cpld Int Sym", "Edge Cpld Int Asym",
                                         "Edge Cpld Embed", "Broad Cpld Shld",   "Broad Cpld NShld"};
const std::vector<const char*> kGeometries = {"Square", "Hexagonal", "Octagonal", "Circular"};
const std::vector<const char*> kLayerSets = {"2 Layer", "Multi Layer", "Microvia"};

LayerSelectorRow Layer(const char* caption, const std::vector<const char*>& items, int selected, bool tall,
                       bool again = false) {
    return {caption, items, selected, tall ? 336 : 424, tall ? 169 : 81, again};
}

const LayerSelectorRow kInactiveLayers = Layer(" Conductor Layer ", kLayers, -1, false);
const OptionsColumnRow kOnlyUnits = {F, F, F, F, O, F, F, F, F, F, F, F, F, O};
const OptionsColumnRow kNothing = {F, F, F, F, F, F, F, F, F, F, F, F, F, O};

}  // namespace

const std::array<Calculator, kCalculatorCount>& Calculators() {
    static const std::array<Calculator, kCalculatorCount> table = {{
        {0, "Bandwidth && Max Conductor Length", "SignalProperties1", "SignalProperties1Click",
         "SolveBandwidthMaxLength", "GroupBox6", Layer(" Passive Circuits ", kLines, 0, false, true),
         PlaneGroup::ShownOff,
         {F, F, F, O, O, O, O, O, O, F, F, F, F, O}},
        {1, "Conductor Impedance", "RFImpedances1", "RFImpedances1Click", "SolveConductorImpedance", "GroupBox15",
         Layer(" Passive Circuits ", kStructures, 0, true), PlaneGroup::Hidden, {K, O, O, O, O, F, O, O, O, F, F, F, F, O}},
        {2, "Conductor Properties", "ConductorProperties1", "ConductorProperties1Click", "SolveConductorProperties",
         "GroupBox5", Layer(" Conductor Layer ", kLayers, 1, false, true),
         PlaneGroup::OnWhenPlanePresent,
         {K, O, O, O, O, F, O, F, F, O, O, O, F, O}},
        {3, "Conversion Calculator", "ConversionData1", "ConversionData1Click", "SolveConversion", "GroupBox7",
         Layer(" Conductor Layer ", {}, -1, false), PlaneGroup::ShownOff, kOnlyUnits},
        {4, "Crosstalk Calculator", "CrosstalkCalculator1", "CrosstalkCalculator1Click", "SolveCrosstalk",
         "GroupBox39", Layer(" Conductor Layer ", kLines, 0, false), PlaneGroup::ShownOff, {F, F, F, O, O, O, O, O, O, F, F, F, F, O}},
        {5, "Differential Pairs", "DifferentialPairs1", "DifferentialPairs1Click", "SolveDifferentialPairs",
         "GroupBox8", Layer(" Differential Layer ", kPairs, 0, true), PlaneGroup::Hidden, {O, O, O, O, O, O, O, O, O, F, F, F, F, O}},
        {6, "Embedded Resistors", "EmbeddedRs1", "EmbeddedRs1Click", "SolveEmbeddedResistors", "GroupBox34",
         kInactiveLayers, PlaneGroup::ShownOff, kOnlyUnits},
        {7, "Er Effective", "ErEffective1", "ErEffective1Click", "SolveErEffective", "GroupBox43", kInactiveLayers, PlaneGroup::ShownOff,
         {O, O, O, F, O, O, O, O, O, F, F, F, F, O}},
        {8, "Fusing Current", "FuseCurrent1", "FuseCurrent1Click", "SolveFusingCurrent", "GroupBox33",
         kInactiveLayers, PlaneGroup::ShownOff, {O, O, O, F, O, F, F, F, F, F, F, O, F, O}},
        {9, "Mechanical Information", "Mechanical1", "Mechanical1Click", "SolveMechanicalInfo", "GroupBox11",
         Layer(" Conductor Layer ", kLayers, -1, false, true), PlaneGroup::ShownOff, kOnlyUnits},
        {10, "Min Conductor Spacing", "ConductorSpacing1", "ConductorSpacing1Click", "SolveConductorSpacing",
         "GroupBox13", Layer(" Conductor Layer ", kLayers, -1, false, true), PlaneGroup::ShownOff, kOnlyUnits},
        {11, "Ohm's Law", "OhmsLaw1", "OhmsLaw1Click", "SolveOhmsLaw", "GroupBox47", kInactiveLayers, PlaneGroup::ShownOff, kNothing},
        {12, "Padstack Calculator", "Padstacks1", "Padstacks1Click", "SolvePadstack", "GroupBox10",
         Layer(" Conductor Layer ", kLayers, -1, false, true), PlaneGroup::ShownOff, kOnlyUnits},
        {13, "PDN Calculator", "PDNImpedance1", "PDNImpedance1Click", "SolvePDN", "GroupBox23", kInactiveLayers, PlaneGroup::ShownOff,
         {F, F, F, F, O, F, O, O, O, F, F, F, F, O}},
        {14, "Planar Inductors", "PlanarInductors1", "PlanarInductors1Click", "SolvePlanarInductors", "GroupBox20",
         Layer(" Inductor Geometry ", kGeometries, 0, true), PlaneGroup::Hidden, {F, F, F, O, O, F, F, F, F, F, F, F, F, O}},
        {15, "PPM-XTAL Calculator", "PPMCalculator1", "PPMCalculator1Click", "SolvePPMXtal", "GroupBox36",
         kInactiveLayers, PlaneGroup::ShownOff, kNothing},
        {16, "Thermal Management", "ThermalManagement1", "ThermalManagement1Click", "SolveThermalManagement",
         "GroupBox27", kInactiveLayers, PlaneGroup::ShownOff, {F, F, F, F, F, F, F, F, F, F, F, O, F, O}},
        {17, "Via Properties", "ViaProperties1", "ViaProperties1Click", "SolveViaProperties", "GroupBox1",
         Layer(" Layer Set ", kLayerSets, 1, false), PlaneGroup::ShownOn, {F, F, F, O, O, O, O, O, O, O, O, O, O, O}},
        {18, "Wavelength Calculator", "WavelengthCalculator1", "WavelengthCalculator1Click", "SolveWavelength",
         "GroupBox22", Layer(" Conductor Layer ", kLines, 0, false), PlaneGroup::ShownOff, kOnlyUnits},
        {19, "XL-XC Reactance", "XlXcReactance1", "XlXCReactance1Click", "SolveXLXCReactance", "GroupBox48",
         kInactiveLayers, PlaneGroup::ShownOff, kNothing},
    }};
    return table;
}

}  // namespace app
