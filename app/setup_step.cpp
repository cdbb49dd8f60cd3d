#include <initializer_list>

#include "app/main_window.h"
#include "app/model.h"
#include "settings/kept_texts.h"

namespace app {

namespace {

void Enable(Setting s, std::initializer_list<plat::Control*> controls) {
    if (s != Setting::Keep) plat::SetEnabled(s == Setting::On, controls);
}

std::vector<std::string> Texts(const std::vector<const char*>& items) { return {items.begin(), items.end()}; }

const std::vector<std::string> kPlaneItems = {"0.5oz / 1oz", "2oz"};
const std::vector<std::string> kPlaneItemsComma = {"0,5oz / 1oz", "2oz"};
const std::vector<std::string> kPropertyItems = {"Via Properties", "Differential Vias"};

constexpr int kConversion = 3, kDifferentialPairs = 5, kOhmsLaw = 11, kPadstack = 12, kVia = 17;

}  // namespace

// The setup step every calculator shares: index first, the tab index before the item
// rebuilds (so the handlers they run already see the new calculator), the stored
// "Program" and Solve last.
void TForm1::RunSetupStep(int n) {
    const Calculator& c = Calculators().at(n);
    const int i = n;
    ProgramIndex = n;
    if (calculators[n].setupTexts) calculators[n].setupTexts();

    if (n == kVia) {
        RadioGroup5.caption = " Property Selection ";
        RadioGroup5.hint = "Select between single via properties and differential via properties.";
    } else {
        RadioGroup5.caption = " Plane Thickness ";
        RadioGroup5.hint = "Select between a 1oz and a 2oz plane.";
    }

    // Information panel: which rows show, and their titles.
    plat::SetVisible(i != kDifferentialPairs && i != kOhmsLaw, {&Label23, &Label24, &Label26, &Label27, &Label28});
    Label23.caption = i == kVia ? "Via Temperature" : "Conductor Temperature";
    if (i == kVia) Label55.caption = "Power Dissipation (dBm)";
    else if (i != kOhmsLaw) Label55.caption = "Total Copper Thickness";
    plat::SetVisible(i == kVia, {&Label349, &Label350});
    plat::SetVisible(i == kDifferentialPairs, {&Label395, &Label396, &Label397, &Label398, &Label400, &Label403});
    plat::SetVisible(i == kOhmsLaw, {&Label319, &Label320});

    RadioGroup3.caption = c.layer.caption;
    RadioGroup3.top = c.layer.top;
    RadioGroup3.height = c.layer.height;
    Button1.enabled = true;
    if (i == kPadstack) {
        // Solve is off while the pad type is "BGA Land Size".
        auto* padType = dynamic_cast<plat::RadioGroup*>(Find("RadioGroup14"));
        Button1.enabled = !(padType && padType->ItemIndex() == 1);
    }

    if (i != 1 && i != 2 && i != kDifferentialPairs && i != 7) Label56.caption = "N/A";
    if (i != 1 && i != 2 && i != kDifferentialPairs && i != kVia) Label110.caption = Label285.caption = "N/A";
    if (i != kVia) Label72.caption = "N/A";
    if (i == kOhmsLaw || i == 19) Label320.caption = "N/A";

    // Options column.
    const OptionsColumnRow& o = c.options;
    Enable(o.plating, {&RadioGroup1});
    Enable(o.baseCopper, {&RadioGroup4});
    Enable(o.manual, {&Edit136, &Edit137, &Edit138, &Edit139});
    Enable(o.layer, {&RadioGroup3});
    Enable(o.units, {&RadioGroup6});
    Enable(o.materialCaption, {&Label35});
    Enable(o.substrate, {&ComboBox1});
    Enable(o.erCaption, {&Label36});
    Enable(o.er, {&Edit7});
    Enable(o.tg, {&Edit66, &Label9});
    Enable(o.rise, {&Edit1, &UpDown1, &Label1, &Label2});
    Enable(o.ambient, {&Edit2, &UpDown2, &Label3, &Label4});
    Enable(o.vias, {&Edit227, &UpDown6});
    if (i != kPadstack) Enable(o.solve, {&Button1});
    switch (c.plane) {
        case PlaneGroup::Hidden:
            RadioGroup5.visible = false;
            if (i == kDifferentialPairs) RadioGroup5.enabled = false;
            break;
        case PlaneGroup::ShownOff: RadioGroup5.visible = true, RadioGroup5.enabled = false; break;
        case PlaneGroup::ShownOn: RadioGroup5.visible = true, RadioGroup5.enabled = true; break;
        case PlaneGroup::OnWhenPlanePresent: {
            auto* planePresent = dynamic_cast<plat::RadioGroup*>(Find("RadioGroup2"));
            RadioGroup5.visible = true;
            RadioGroup5.enabled = planePresent && planePresent->ItemIndex() == 1;
            break;
        }
    }
    if (i == 1 || i == 2 || i == kDifferentialPairs) GroupBox31.enabled = true;
    // Er Effective and Fusing Current take base and plating: their typed thicknesses must be
    // reachable even when the manual mode was turned on, or the plating turned off, on
    // another calculator.
    if (i == 7 || i == 8) GroupBox31.enabled = GroupBox32.enabled = true;
    // The via calculator's differential mode disables the boxes of the temperature fields;
    // every calculator that takes a temperature enables its box again (Conductor Properties
    // too, which would otherwise compute with temperatures that cannot be changed).
    if (o.ambient == Setting::On) GroupBox4.enabled = true;
    if (o.rise == Setting::On) GroupBox3.enabled = true;

    for (int k = 0; k < kCalculatorCount; ++k) Panel(k).visible = k == n;
    TabControl1.SetTabIndex(n);

    // Rebuilt lists have no selection, so each selection below runs the group's handler.
    if (i != kConversion) {
        RadioGroup3.SetItems(Texts(c.layer.items));
        if (c.layer.selected >= 0) RadioGroup3.SetItemIndex(c.layer.selected);
        if (i != 2 && i != kVia) Label27.caption = Label28.caption = "N/A";
        RadioGroup5.SetItems(i == kVia ? kPropertyItems : kPlaneItems);
        RadioGroup5.SetItemIndex(0);
    }
    if (DecimalComma()) {
        if (i != kConversion && i != kDifferentialPairs && i != kVia) {
            RadioGroup5.SetItems(kPlaneItemsComma);
            RadioGroup5.SetItemIndex(0);
        }
        if (c.layer.rebuildAgainUnderComma) {
            RadioGroup3.SetItems(Texts(c.layer.items));
            if (c.layer.selected >= 0) RadioGroup3.SetItemIndex(c.layer.selected);
        }
    }

    settings::SettingsWrite(App(), "Program", std::to_string(n), model.kept.program);
    Button1Click();
}

}  // namespace app
