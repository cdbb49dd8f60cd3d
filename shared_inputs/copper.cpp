// Copper weight and plating of the Options column.
#include <string>

#include "app/model.h"
#include "settings/kept_texts.h"
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"

namespace shared_inputs {

namespace {

void RadioGroup4Click(app::TForm1& f) {
    settings::SettingsWrite(f.App(), "Base_Weight", std::to_string(f.RadioGroup4.ItemIndex()), f.model.kept.baseWeight);
    f.Button1Click();
}

void RadioGroup1Click(app::TForm1& f) {
    settings::SettingsWrite(f.App(), "Plate_Weight", std::to_string(f.RadioGroup1.ItemIndex()),
                            f.model.kept.plateWeight);
    f.Button1Click();
}

}  // namespace

void RegisterCopperHandlers(app::TForm1& f) {
    On(f, "RadioGroup4Click", RadioGroup4Click);
    On(f, "RadioGroup1Click", RadioGroup1Click);
}

}  // namespace shared_inputs
