// The via calculator's part of RadioGroup5 " Property Selection ": the single-via and the
// differential-via layout of the panel; and what the IPC version of Program Options does
// to the panel.
#include "calc/via_padstack/via_panel.h"

namespace calc::via_padstack {

namespace {

// What the Information panel shows only for a single via: the aspect ratio, the power in
// dBm, thermal resistance, via count and voltage drop; and the temperature inputs.
void EnableSingleViaResults(ViaPanel& p, bool enabled) {
    app::TForm1& f = p.form;
    SetEnabled(enabled, {&f.Label350, &f.Label349, &f.Label55, &f.Label56, &f.Edit1, &f.Edit2, &f.GroupBox3,
                         &f.GroupBox4});
}

void EnableThermalResults(ViaPanel& p, bool enabled) {
    app::TForm1& f = p.form;
    SetEnabled(enabled, {&p.Label106, &f.Label110, &p.Label284, &f.Edit227, &f.UpDown6, &f.Label285, &p.Label41,
                         &f.Label72});
}

void ShowSingleVia(ViaPanel& p) {
    app::TForm1& f = p.form;
    SetEnabled(p.options.RadioGroup1.ItemIndex() == 0, {&p.Edit6, &p.Label8, &p.Edit55});
    p.CheckBox5.visible = false;
    p.CheckBox5.SetChecked(false);
    p.Label5.caption = "Via Hole Diameter";
    p.Edit3.hint = "Enter the finished hole diameter of the via.";
    EnableSingleViaResults(p, true);
    SetVisible(false, {&p.Edit335, &p.Edit336});
    SetVisible(true, {&p.Edit9, &p.Edit56});
    p.Image7.visible = true;
    SetVisible(false, {&p.Image2, &p.Image20, &p.Image46, &p.Image64, &p.Image65, &p.Label159, &p.Label160,
                       &p.Label161, &p.Label164});
    f.RadioGroup3.enabled = true;
    f.RadioGroup3.SetItemIndex(kMultiLayer);
    SetVisible(true, {&p.Label187, &p.Edit11, &p.Edit12, &p.Edit42, &p.Edit49, &p.Edit14, &p.Edit13, &p.Edit50,
                      &p.Label13, &p.Label14, &p.Label42, &p.Label83, &p.Label16, &p.Label15, &p.Label84, &p.Label6,
                      &p.Edit4, &p.Edit53});
    SetVisible(false, {&p.Label102, &p.Edit206, &p.Edit208, &p.Edit209, &p.Edit210, &p.Label105, &p.Label383,
                       &p.Edit386, &p.Edit387});
    EnableThermalResults(p, true);

    p.Edit5.hint = "Enter the internal reference plane opening diameter of the via.";
    p.Edit6.hint = "Enter the length of the via.";
    p.Label7.caption = "Ref Plane Opening Diam";
    p.Label83.caption = "Via DC Resistance";
    p.Label84.caption = "Power Dissipation";
    p.Edit49.hint = "Via DC resistance in Ohms.";
    p.Label10.caption = "Conductor Cross Section";
    p.Label12.caption = "Via Current";
    p.Edit8.hint = "Approximated equivilent conductor cross section of via.";
    p.Edit10.hint = "Approximated current that will cause given temprise in via body.";
    p.Edit50.hint = "Via power dissipation in Watts.";
    p.Label8.caption = "Via Height";
    p.Label11.caption = "Via Plating Thickness";
    p.Label15.caption = "Step Response";
    p.Edit13.hint = "T10-90% step response. Impact on the rise time of a 50 Ohm transmission line.";

    SetVisible(false, {&p.BitBtn7, &p.BitBtn9, &p.BitBtn10});
}

// The layer set is held at "Multi Layer", whose opening and length rows become the
// opening's height and width.
void ShowDifferentialVias(ViaPanel& p) {
    app::TForm1& f = p.form;
    f.RadioGroup3.SetItemIndex(kMultiLayer);
    SetEnabled(true, {&p.Edit6, &p.Label8, &p.Edit55});
    p.CheckBox5.visible = true;
    p.Label5.caption = "Drill Hole Diameter";
    p.Edit3.hint = "Enter the drill diameter of the via.";
    EnableSingleViaResults(p, false);
    SetVisible(true, {&p.Edit335, &p.Edit336});
    SetVisible(false, {&p.Edit9, &p.Edit56});
    SetVisible(false, {&p.Image7, &p.Image2, &p.Image20, &p.Image64, &p.Label159, &p.Label160, &p.Label161,
                       &p.Label164});
    SetVisible(true, {&p.Image46, &p.Image65});
    f.RadioGroup3.enabled = false;
    SetVisible(false, {&p.Label187, &p.Edit11, &p.Edit12, &p.Edit42, &p.Edit14, &p.Label13, &p.Label14, &p.Label42,
                       &p.Label16, &p.Label6, &p.Edit4, &p.Edit53});
    SetVisible(true, {&p.Edit49, &p.Edit13, &p.Edit50, &p.Label83, &p.Label15, &p.Label84, &p.Label102, &p.Edit206,
                      &p.Edit208, &p.Edit209, &p.Edit210, &p.Label105, &p.Label383, &p.Edit386, &p.Edit387});
    // Thermal resistance, via count and voltage drop keep their last texts, greyed.
    EnableThermalResults(p, false);

    p.Label7.caption = "Ref Plane Opening H";
    p.Label8.caption = "Ref Plane Opening W";
    p.Edit5.hint = "Enter the internal reference plane opening H of the via.";
    p.Edit6.hint = "Enter the internal reference plane opening W of the via.";
    p.Edit50.hint = "Odd mode impedance based on via structure.";
    p.Label84.caption = "Odd Mode Impedance";
    p.Label12.caption = "Er Effective";
    p.Label10.caption = "Differential Impedance";
    p.Label83.caption = "Maximum Stub Length";
    p.Edit8.hint = "Differential impedance based on via structure.";
    p.Edit10.hint = "Effective dielectric constant based on via structure.";
    p.Edit49.hint = "Maximum stub length of via to avoid unwanted resonant frequency nulls.";
    p.Label15.caption = "Insertion Loss";
    p.Label11.caption = "Via Spacing S";
    p.Edit13.hint = "Insertion loss based on differential calculations.";

    SetVisible(true, {&p.BitBtn7, &p.BitBtn9, &p.BitBtn10});
    p.Label402.visible = false;
}

}  // namespace

void ApplyPropertySelection(ViaPanel& p) {
    const int item = p.form.RadioGroup5.ItemIndex();
    if (item == kSingleVia) ShowSingleVia(p);
    if (item == kDifferentialVias) ShowDifferentialVias(p);
}

const char* IpcModeText(int ipcVersion) {
    switch (ipcVersion) {
        case 0: return "IPC-2152 with modifiers mode";
        case 1: return "IPC-2152 without modifiers mode";
        case 2: return "IPC-2221 mode";
        default: return nullptr;
    }
}

// Only IPC-2152 with modifiers takes the via length into the current, so the length is
// open for a single via only then; the differential mode always uses the field.
void ApplyIpcVersion(ViaPanel& p, int item) {
    app::TForm1& f = p.form;
    const bool viaTab = f.TabControl1.TabIndex() == kViaPropertiesIndex;
    const int mode = f.RadioGroup5.ItemIndex();
    if (viaTab && item == 0 && mode == kSingleVia) SetEnabled(true, {&p.Edit6, &p.Label8, &p.Edit55});
    if (viaTab && (item == 1 || item == 2)) {
        if (mode == kSingleVia) SetEnabled(false, {&p.Edit6, &p.Label8, &p.Edit55});
        if (mode == kDifferentialVias) SetEnabled(true, {&p.Edit6, &p.Label8, &p.Edit55});
    }
    if (const char* text = IpcModeText(item)) p.Label187.caption = text;
}

}  // namespace calc::via_padstack
