#include "settings/installer.h"

#include "app/model.h"

namespace settings {

TForm8::TForm8(app::Model& model) : plat::Form(model.App(), "Form8", "TForm8") {
    LoadDescription("windows/Form8.txt");
}

}  // namespace settings
