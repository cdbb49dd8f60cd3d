#pragma once
// Drives the whole program model headless, as a user would: start it on a given store
// and locale, type, press Enter, click, and read any control back.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/model.h"
#include "app/recorders.h"
#include "platform/controls.h"
#include "platform/settings_store.h"

namespace app {

struct DriverOptions {
    std::map<std::string, std::string> store;  // values under the settings key
    bool noStore = false;                       // no settings key at all
    std::string decimal = ".";                  // the locale's decimal separator
    std::string storePath{};                    // when set: the settings file in place of `store`
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // The whole start-up: windows created, main window shown, splash run to its end.
    void Start();

    // A control is "Name" on the main window or "FormN.Name" on another window.
    plat::Control& Find(const std::string& ref) const;
    template <class T>
    T& Get(const std::string& ref) const {
        plat::Control& c = Find(ref);
        auto* typed = dynamic_cast<T*>(&c);
        if (!typed)
            throw std::invalid_argument(ref + " (" + plat::ControlKindName(c.Kind()) + ") does not take this command");
        return *typed;
    }

    // The user's actions; each is one event, so an error that escapes it is shown.
    void Type(const std::string& ref, const std::string& text);
    void Enter(const std::string& ref);
    void Click(const std::string& ref);
    void Select(const std::string& ref, int index);
    void Choose(const std::string& ref, int index);
    void Track(const std::string& ref, int position);
    void Spin(const std::string& ref, bool up);
    void Exit(const std::string& ref);
    void Tick();
    // The title-bar close of a window: its close query, then hidden.
    void Close(const std::string& formName);

    // Queries print what a user sees: text, caption, items ("|"-joined), index,
    // checked, position, visible, enabled, color (#rrggbb), hint.
    std::string Query(const std::string& what, const std::string& ref) const;
    std::optional<std::string> Stored(const std::string& name) const;

    void AnswerNext(bool yes) { messages_.AnswerNext(yes); }
    EventLog& Events() { return log_; }
    Model& model() { return *model_; }
    TForm1& Form1();
    plat::MemoryBackend& Store() { return store_; }
    InstantPump& Pump() { return pump_; }
    SetClock& Clock() { return clock_; }
    RecordingStyles& Styles() { return styles_; }
    RecordingPrinter& Printer() { return printer_; }

    // Runs `action` as one event: an error that escapes it is shown.
    void Act(const std::function<void()>& action);
    // Once the program has ended itself nothing of it runs: an action is still checked
    // (its control, its kind, its item) so that a script's mistake is told, but not run.
    void StopActions() { actionsStopped_ = true; }

private:
    bool actionsStopped_ = false;

    EventLog log_;
    RecordingMessages messages_{log_};
    RecordingShell shell_{log_};
    SetClock clock_;
    InstantPump pump_;
    RecordingPrinter printer_;
    RecordingStyles styles_;
    ThrowingExit exit_;
    plat::MemoryBackend store_;
    std::unique_ptr<plat::FileBackend> fileStore_;
    std::unique_ptr<Model> model_;
};

}  // namespace app
