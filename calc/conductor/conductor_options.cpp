// The option controls of the Conductor Properties panel, its texts in the setup step, its
// section of the layer switch, and what the Program Options IPC version and etch factor
// do to it.
#include <initializer_list>

#include "app/main_window.h"
#include "app/model.h"
#include "calc/conductor/conductor_formulas.h"
#include "calc/conductor/conductor_panel.h"
#include "platform/application.h"
#include "settings/program_options.h"

namespace calc::conductor {

namespace {

constexpr const char* kIpcModeTexts[] = {"IPC-2152 with modifiers mode", "IPC-2152 without modifiers mode",
                                         "IPC-2221 mode"};
constexpr const char* kEtchFactorTexts[] = {"1:1", "2:1", "None"};
constexpr const char* kWidthNeedsNoEtchFactor = "Solving for conductor width only works with etch factor set to none";

constexpr int kAmperage = 0, kConductorWidth = 1;  // " Solve For "
constexpr int kNo = 0, kYes = 1;                    // "  Parallel Conductors? ", " Plane Present? "

bool IsItem(int item, int count) { return item >= 0 && item < count; }

using plat::SetEnabled;
using plat::SetVisible;

}  // namespace

void ConductorProperties::SetupTexts() {
    const settings::TForm6& options = form_.model.Form6();
    const int ipc = options.RadioGroup1.ItemIndex();
    if (IsItem(ipc, 3)) ui_->Label243.caption = kIpcModeTexts[ipc];
    ShowEtchFactor(options.RadioGroup2.ItemIndex());
    // The differential-via mode greys the copper-thickness line this calculator fills.
    plat::SetEnabled(true, {&form_.Label55, &form_.Label56});
}

void ConductorProperties::ShowEtchFactor(int item) {
    if (!IsItem(item, 3)) return;
    ui_->Label126.caption = kEtchFactorTexts[item];
    ui_->Image68.visible = item == kEtchOneToOne;
    ui_->Image73.visible = item == kEtchTwoToOne;
    ui_->Image69.visible = item == kEtchNone;
}

// One picture of eight by parallel conductors, plane and layer; false when one of the
// three has no item, and then nothing changes.
bool ConductorProperties::ShowCrossSection() {
    const int parallel = ui_->RadioGroup15.ItemIndex();
    const int plane = ui_->RadioGroup2.ItemIndex();
    const int layer = form_.RadioGroup3.ItemIndex();
    if (!IsItem(parallel, 2) || !IsItem(plane, 2) || !IsItem(layer, 2)) return false;
    const plat::Image* shown = ui_->crossSection[parallel][plane][layer];
    for (const auto& byPlane : ui_->crossSection)
        for (const auto& byLayer : byPlane)
            for (plat::Image* picture : byLayer) picture->visible = picture == shown;
    return true;
}

// The layer switch on this tab: the picture, and plating only where there is plating.
void ConductorProperties::LayerSection() {
    if (!ShowCrossSection()) return;
    const bool external = form_.RadioGroup3.ItemIndex() == 1;
    SetEnabled(external, {&form_.RadioGroup1, &form_.GroupBox32, &form_.Edit138, &form_.Edit139});
}

void ConductorProperties::RelabelCurrentAndWidth() {
    Panel& ui = *ui_;
    const int solveFor = ui.RadioGroup8.ItemIndex();
    if (solveFor == kAmperage) {
        ui.Label17.caption = "Conductor Width";
        ui.Label19.caption = "Conductor Current";
        ui.Edit15.hint = "Enter the width of the conductor.";
        if (form_.RadioGroup6.ItemIndex() == 0) ui.Edit57.SetText("mils");
        if (form_.RadioGroup6.ItemIndex() == 1) ui.Edit57.SetText("mm");
        ui.Edit57.left = 508, ui.Edit57.width = 41;
        SetVisible(false, {&ui.Label339, &ui.Label340, &ui.BitBtn2});
    }
    if (solveFor == kConductorWidth) {
        ui.Label17.caption = "Conductor Current";
        ui.Label19.caption = "Conductor Width";
        ui.Edit15.hint = "Enter the desired amperage of the conductor.";
        ui.Edit57.SetText("Amps");
        ui.Edit57.left = 493, ui.Edit57.width = 50;
        SetVisible(true, {&ui.Label339, &ui.Label340, &ui.BitBtn2});
    }
}

// Edit15 keeps its text: the next run reads the same number as a width or a current.
void ConductorProperties::swap_current_width_labels() {
    RelabelCurrentAndWidth();
    form_.Button1Click();
}

// Width mode works on the plain rectangle only, so it sets the etch factor to "None" and
// holds it there; back at "Amperage" the etch factor is free again but stays "None".
void ConductorProperties::RadioGroup8Click() {
    swap_current_width_labels();
    plat::RadioGroup& etchFactor = form_.model.Form6().RadioGroup2;
    const int solveFor = ui_->RadioGroup8.ItemIndex();
    if (solveFor == kAmperage) etchFactor.enabled = true;
    if (solveFor == kConductorWidth) {
        etchFactor.SetItemIndex(kEtchNone);
        etchFactor.enabled = false;
        form_.App().ShowMessage(kWidthNeedsNoEtchFactor);
    }
}

void ConductorProperties::RadioGroup15Click() {
    Panel& ui = *ui_;
    const bool parallel = ui.RadioGroup15.ItemIndex() == kYes;
    SetVisible(parallel, {&ui.Label236, &ui.Edit128});
    ui.Label18.caption = parallel ? "Total Cross Section" : "Conductor Cross Section";
    ShowCrossSection();
    form_.Button1Click();
}

void ConductorProperties::RadioGroup2Click() {
    Panel& ui = *ui_;
    const bool plane = ui.RadioGroup2.ItemIndex() == kYes;
    form_.RadioGroup5.enabled = plane;
    SetVisible(plane, {&ui.Edit132, &ui.Edit133, &ui.Label37});
    ShowCrossSection();
    form_.Button1Click();
}

// Setting the box leaves every result as it is; clearing it puts 1 MHz back and solves.
void ConductorProperties::CheckBox1Click() {
    Panel& ui = *ui_;
    const bool dc = ui.CheckBox1.Checked();
    SetVisible(!dc, {&ui.Edit129, &ui.Edit134, &ui.Label237, &ui.Label239});
    ui.Edit130.SetText(dc ? "DC" : "1");
    ui.Edit131.SetText(dc ? "" : "MHz");
    SetEnabled(!dc, {&ui.Edit130, &ui.Edit131});
    if (!dc) form_.Button1Click();
}

// IPC-2152 with modifiers solves for amperage only and uses every modifier input; the
// other two versions offer width mode and use none of them (a single conductor). The
// relabelling's Solve is the one the Program Options handler runs next.
void ConductorProperties::IpcVersionEffect(int item) {
    if (!IsItem(item, 3)) return;
    Panel& ui = *ui_;
    const bool withModifiers = item == kIpc2152WithModifiers;
    ui.BitBtn1.visible = withModifiers;
    ui.Label243.caption = kIpcModeTexts[item];
    if (withModifiers) ui.RadioGroup8.SetItemIndex(kAmperage);
    ui.RadioGroup8.enabled = !withModifiers;
    SetEnabled(withModifiers, {&ui.Label235, &ui.Label37, &ui.Label236, &ui.Edit126, &ui.Edit132, &ui.Edit128,
                               &ui.Edit127, &ui.Edit133, &ui.RadioGroup2});
    if (!withModifiers) ui.RadioGroup15.SetItemIndex(kNo);
    ui.RadioGroup15.enabled = withModifiers;
    if (form_.TabControl1.TabIndex() == kConductorPropertiesIndex) {
        const int plane = ui.RadioGroup2.ItemIndex();
        if (plane == kNo) form_.RadioGroup5.enabled = false;
        if (plane == kYes && withModifiers) form_.RadioGroup5.enabled = true;
    }
    RelabelCurrentAndWidth();
}

}  // namespace calc::conductor
