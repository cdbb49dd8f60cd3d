#include "info_windows/info_windows.h"

#include "app/model.h"

namespace info_windows {

TForm2::TForm2(app::Model& model) : plat::Form(model.App(), "Form2", "TForm2") {
    LoadDescription("windows/Form2.txt");
}

TForm5::TForm5(app::Model& model) : plat::Form(model.App(), "Form5", "TForm5") {
    LoadDescription("windows/Form5.txt");
}

TForm9::TForm9(app::Model& model) : plat::Form(model.App(), "Form9", "TForm9") {
    LoadDescription("windows/Form9.txt");
}

}  // namespace info_windows
