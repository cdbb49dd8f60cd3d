#pragma once
// The Via Properties panel (GroupBox1) as the module's routines see it: its controls, the
// main window it sits on and the Program Options window whose settings it reads. Only the
// files of this module include it.
#include <initializer_list>
#include <string>

#include "app/main_window.h"
#include "app/outputs.h"
#include "platform/controls.h"
#include "settings/program_options.h"
#include "shared_inputs/unit_conversions.h"

namespace calc::via_padstack {

inline constexpr int kViaPropertiesIndex = 17;

// Items of the layer selector RadioGroup3 on this tab.
inline constexpr int kTwoLayer = 0, kMultiLayer = 1, kMicrovia = 2;
// Items of RadioGroup5 on this tab.
inline constexpr int kSingleVia = 0, kDifferentialVias = 1;

struct ViaPanel {
    explicit ViaPanel(app::TForm1& form);

    app::TForm1& form;
    settings::TForm6& options;

    // Inputs with their captions and unit boxes, in the rows of the panel.
    plat::Label &Label5, &Label6, &Label7, &Label8, &Label11;
    plat::Edit &Edit3, &Edit4, &Edit5, &Edit6, &Edit9;
    plat::Edit &Edit52, &Edit53, &Edit54, &Edit55, &Edit56;
    // Inputs of the differential mode.
    plat::Label &Label102, &Label105, &Label383;
    plat::Edit &Edit335, &Edit336, &Edit206, &Edit208, &Edit209, &Edit210, &Edit386, &Edit387;
    // Outputs and their captions.
    plat::Label &Label10, &Label12, &Label13, &Label14, &Label15, &Label16, &Label42, &Label83, &Label84;
    plat::Edit &Edit8, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit42, &Edit49, &Edit50;
    // Mode text, aspect-ratio warning, microvia note.
    plat::Label &Label187, &Label402, &Label159, &Label160, &Label161, &Label164;
    // Pictures: two-layer, multilayer and microvia vias; plane opening, full opening, via pair.
    plat::Image &Image2, &Image7, &Image20, &Image46, &Image64, &Image65;
    plat::CheckBox& CheckBox5;
    plat::Button &BitBtn7, &BitBtn9, &BitBtn10;
    // Titles of the Information panel rows this calculator fills.
    plat::Label &Label41, &Label106, &Label284;
};

// The number a field holds, in the user's decimal convention; a text that is not a
// number raises the platform's conversion error.
double Number(const ViaPanel& p, const plat::Edit& field);

// A formatted value as shown: fixed decimals, then the decimal-comma fix-up.
std::string Shown(const app::TForm1& form, const char* format, double value);

using app::Out;

// A fixed text holding a decimal number, in the user's decimal convention.
std::string InUserDecimals(const app::TForm1& form, const std::string& pointText);

// An input check that failed: its message in the plain message box, then the field's reset.
void Reject(const ViaPanel& p, const std::string& message, plat::Edit& field, const std::string& reset);

// The full-precision text of a reset computed from other inputs.
std::string ResetText(const ViaPanel& p, double value);

// Shows or hides, enables or disables, each of the controls.
using plat::SetEnabled;
using plat::SetVisible;

// The inputs as every run reads them again after its checks and temperature steps.
struct ViaReadings {
    double plating;  // t
    double length;   // h (differential: the opening width W)
    double er;
    double hole;  // d
};

// The module's routines, one file each.
void RunInputChecks(ViaPanel& p, bool metric, bool singleVia);
void SolveViaProperties(ViaPanel& p);
void SolveSingleVia(ViaPanel& p, bool metric, const ViaReadings& in);
void SolveDifferentialVias(ViaPanel& p, bool metric, const ViaReadings& in);
void ApplyLayerSet(ViaPanel& p);
void ApplyPropertySelection(ViaPanel& p);
void ApplyIpcVersion(ViaPanel& p, int item);
// "IPC-2152 with modifiers mode" and the others, by the IPC version; nullptr for none.
const char* IpcModeText(int ipcVersion);

}  // namespace calc::via_padstack
