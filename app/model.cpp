#include "app/model.h"

#include "app/main_window.h"
#include "info_windows/info_windows.h"
#include "platform/checked_math.h"
#include "settings/default_script.h"
#include "settings/installer.h"
#include "settings/loader.h"
#include "settings/program_options.h"

namespace app {

namespace {
constexpr const char* kApplicationTitle = "Korvel PCB Design Marvane";
constexpr const char* kStartStyle = "Charcoal HiRes";
}  // namespace

namespace {
plat::Services WithSettings(plat::Services services, plat::SettingsBackend* settings, plat::EventPump* pump) {
    services.settings = settings;
    if (services.pump) services.pump = pump;
    return services;
}

// Said once, after the start-up that rewrote the file.
std::string DamagedSettingsNotice(const std::string& copy) {
    return "The settings file had lines that could not be read. A copy of it as it was is kept as '" + copy + "'.";
}
}  // namespace

void Model::UserInputPump::ProcessMessages() {
    plat::WorkingStore::UsersTurn turn(store_);
    pump_->ProcessMessages();
}

void Model::UserInputPump::Sleep(int milliseconds) { pump_->Sleep(milliseconds); }

Model::Model(plat::Services services)
    : settings_(services.settings), pump_(services.pump, settings_),
      app_(WithSettings(services, &settings_, &pump_)) {
    // Math functions report their domain and range errors in a plain message box.
    plat::math::SetMathErrorReporter([this](const std::string& message) { app_.ShowMessage(message); });
}

// A change the store refused (a kept lock, a full disk) and no later change wrote is
// written now, so that it is not lost with the program.
Model::~Model() {
    settings_.WriteRefused();
    plat::math::SetMathErrorReporter(nullptr);
}

void Model::CreateWindows() {
    if (app_.Svc().settings) settings::ImportDefaultsOnFirstStart(*app_.Svc().settings);
    if (app_.Svc().styles) {
        if (app_.Svc().styles->Apply(kStartStyle)) activeStyle = kStartStyle;
        else app_.ShowMessage(std::string("Style '") + kStartStyle + "' not found");
    }
    app_.title = kApplicationTitle;
    form1_ = std::make_unique<TForm1>(*this);
    form2_ = std::make_unique<info_windows::TForm2>(*this);
    form4_ = std::make_unique<settings::TForm4>(*this);
    form5_ = std::make_unique<info_windows::TForm5>(*this);
    form6_ = std::make_unique<settings::TForm6>(*this);
    form8_ = std::make_unique<settings::TForm8>(*this);
    form9_ = std::make_unique<info_windows::TForm9>(*this);
    form1_->AttachCalculatorModules();
    for (plat::Form* f : {static_cast<plat::Form*>(form1_.get()), static_cast<plat::Form*>(form2_.get()),
                          static_cast<plat::Form*>(form4_.get()), static_cast<plat::Form*>(form5_.get()),
                          static_cast<plat::Form*>(form6_.get()), static_cast<plat::Form*>(form8_.get()),
                          static_cast<plat::Form*>(form9_.get())})
        app_.AddForm(f);
    // An error in a window's creation handler is shown and the program goes on.
    app_.Dispatch([this] { form6_->Fire(plat::EventKind::Create); });
}

void Model::ShowMainWindow() {
    // Whether it ends or stops on an error, what the store refuses after this is the
    // user's own change.
    struct EndOfStartup {
        plat::WorkingStore& store;
        ~EndOfStartup() { store.EndStartup(); }
    } end{settings_};
    form1_->Show();
    if (auto copy = settings_.TakeDamagedCopy()) app_.ShowMessage(DamagedSettingsNotice(*copy));
}

}  // namespace app
