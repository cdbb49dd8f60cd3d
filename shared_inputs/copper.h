#pragma once
// Copper weight and plating of the Options column: the item lists of the base-copper
// group RadioGroup4 and the plating group RadioGroup1, and the copper thickness step
// that every solve routine using copper runs at the start of its unit branch.
#include <string>
#include <vector>

#include "shared_inputs/unit_conversions.h"

namespace app {
class TForm1;
}

namespace shared_inputs {

// The item lists; only the imperial ones have decimal-comma twins.
const std::vector<std::string>& BaseCopperItems(bool metric, bool decimalComma);
const std::vector<std::string>& PlatingItems(bool metric, bool decimalComma);

// The thicknesses of one run: mils in the imperial branch, mm in the metric branch.
struct CopperThickness {
    double base = 0;     // BaseCopperThickness
    double plating = 0;  // PlatingThickness
    double total = 0;    // TotalCopperThickness: plating + base
};

// What the step reads from the window.
struct CopperChoice {
    bool manual = false;    // TForm6::CheckBox1: the typed thicknesses instead of the groups
    int baseItem = -1;      // RadioGroup4
    int platingItem = -1;   // RadioGroup1
    std::string baseText;     // Edit136: mils, or um in the metric branch
    std::string platingText;  // Edit138
    char decimalSeparator = '.';
};

// The step on given choices. A group without a selected item keeps that thickness from
// `previous` (the last run's). A typed text that is not a number throws
// plat::ConvertError.
CopperThickness CopperThicknessFrom(const CopperChoice& choice, UnitSystem branch,
                                    const CopperThickness& previous);

// The step on the window's controls (TForm6::CheckBox1, RadioGroup4, RadioGroup1,
// Edit136, Edit138, the user's decimal separator).
CopperThickness CopperThicknessStep(const app::TForm1& f, UnitSystem branch, const CopperThickness& previous);

// The Information panel text of a total (Label56): "%.2f mils", or "%3.0f um" of the
// micrometres in the metric branch, with the decimal-comma fix-up. Fusing Current shows
// its micrometres four characters wide.
std::string TotalCopperText(double total, UnitSystem branch, bool decimalComma, int metricWidth = 3);

}  // namespace shared_inputs
