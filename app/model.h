#pragma once
// The whole program model: the application object and its seven windows, created in
// the order the program starts them.
#include <memory>

#include "platform/application.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "settings/kept_texts.h"

namespace app {

class TForm1;
}
namespace settings {
class TForm4;
class TForm6;
class TForm8;
}  // namespace settings
namespace info_windows {
class TForm2;
class TForm5;
class TForm9;
}  // namespace info_windows

namespace app {

class Model {
public:
    explicit Model(plat::Services services);
    ~Model();

    // Program entry steps 1 to 4: the start style, the title and the windows.
    void CreateWindows();
    // The main window's first show, which runs the start-up routine.
    void ShowMainWindow();

    plat::Application& App() { return app_; }
    TForm1& Form1() { return *form1_; }
    info_windows::TForm2& Form2() { return *form2_; }
    settings::TForm4& Form4() { return *form4_; }
    info_windows::TForm5& Form5() { return *form5_; }
    settings::TForm6& Form6() { return *form6_; }
    settings::TForm8& Form8() { return *form8_; }
    info_windows::TForm9& Form9() { return *form9_; }

    settings::KeptTexts kept;
    std::string activeStyle;  // the visual style in force

private:
    // The pump hands over the user's input; what that input writes is the user's own
    // change, also while the start-up still runs.
    class UserInputPump : public plat::EventPump {
    public:
        UserInputPump(plat::EventPump* pump, plat::WorkingStore& store) : pump_(pump), store_(store) {}
        void ProcessMessages() override;
        void Sleep(int milliseconds) override;

    private:
        plat::EventPump* pump_;
        plat::WorkingStore& store_;
    };

    plat::WorkingStore settings_;  // before app_, which is handed it
    UserInputPump pump_;
    plat::Application app_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<info_windows::TForm2> form2_;
    std::unique_ptr<settings::TForm4> form4_;
    std::unique_ptr<info_windows::TForm5> form5_;
    std::unique_ptr<settings::TForm6> form6_;
    std::unique_ptr<settings::TForm8> form8_;
    std::unique_ptr<info_windows::TForm9> form9_;
};

}  // namespace app
