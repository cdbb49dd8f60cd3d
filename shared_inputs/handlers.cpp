#include "shared_inputs/handlers.h"

#include <string>

#include "app/main_window.h"
#include "app/model.h"
#include "settings/kept_texts.h"

namespace shared_inputs {

namespace {

// The layer switch: the section of the calculator on the current tab, then Solve.
void RadioGroup3Click(app::TForm1& f) {
    int tab = f.TabControl1.TabIndex();
    if (tab >= 0 && tab < app::kCalculatorCount && f.calculators[tab].layerSection) f.calculators[tab].layerSection();
    f.Button1Click();
}

void RadioGroup5Click(app::TForm1& f) {
    int tab = f.TabControl1.TabIndex();
    if (tab >= 0 && tab < app::kCalculatorCount && f.calculators[tab].planeSelection)
        f.calculators[tab].planeSelection();
    f.Button1Click();
}

void RadioGroup4Click(app::TForm1& f) {
    settings::SettingsWrite(f.App(), "Base_Weight", std::to_string(f.RadioGroup4.ItemIndex()), f.model.kept.baseWeight);
    f.Button1Click();
}

void RadioGroup1Click(app::TForm1& f) {
    settings::SettingsWrite(f.App(), "Plate_Weight", std::to_string(f.RadioGroup1.ItemIndex()),
                            f.model.kept.plateWeight);
    f.Button1Click();
}

// Unit switch: stores the unit system and solves; the conversions of the calculators'
// fields join it as the calculators arrive.
void RadioGroup6Click(app::TForm1& f) {
    settings::SettingsWrite(f.App(), "Units", std::to_string(f.RadioGroup6.ItemIndex()), f.model.kept.units);
    f.Button1Click();
}

// Substrate change: applies the chosen material, then solves.
void ComboBox1Change(app::TForm1& f) { f.Button1Click(); }

}  // namespace

void RegisterHandlers(app::TForm1& f) {
    auto on = [&f](const char* name, void (*fn)(app::TForm1&)) {
        f.RegisterHandler(name, [&f, fn](plat::EventArgs&) { fn(f); });
    };
    on("RadioGroup1Click", RadioGroup1Click);
    on("RadioGroup3Click", RadioGroup3Click);
    on("RadioGroup4Click", RadioGroup4Click);
    on("RadioGroup5Click", RadioGroup5Click);
    on("RadioGroup6Click", RadioGroup6Click);
    on("ComboBox1Change", ComboBox1Change);
}

}  // namespace shared_inputs
