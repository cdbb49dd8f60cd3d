#pragma once
// The splash window and the settings loader that runs when it is shown.
#include <string>

#include "platform/form.h"

namespace app {
class Model;
}

namespace settings {

// The texts of the stored values as the loader read them.
struct StartupSettings {
    std::string registryStatus, units, program, manualCopper, ipcVersion, conductorReduction, derating,
        viaHeight, thViaAr, uViaAr, theme, decimal;
};

class TForm4 : public plat::Form {
public:
    explicit TForm4(app::Model& model);

    void FormShow();
    void ReadDecimalSeparator();

    StartupSettings startup;

private:
    app::Model& model_;
    bool registered_;  // handlers registered and description loaded, before the references below

public:
    plat::ProgressBar& ProgressBar1;
    plat::Label& Label3;
};

}  // namespace settings
