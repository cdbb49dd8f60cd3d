// The unit system switch.
#include <string>

#include "app/model.h"
#include "settings/kept_texts.h"
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"

namespace shared_inputs {

namespace {

// Stores the unit system and solves; the conversions of the calculators' fields join
// it as the calculators arrive.
void RadioGroup6Click(app::TForm1& f) {
    settings::SettingsWrite(f.App(), "Units", std::to_string(f.RadioGroup6.ItemIndex()), f.model.kept.units);
    f.Button1Click();
}

}  // namespace

void RegisterUnitSwitch(app::TForm1& f) { On(f, "RadioGroup6Click", RadioGroup6Click); }

}  // namespace shared_inputs
