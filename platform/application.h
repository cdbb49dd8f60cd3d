#pragma once
// The application object: title, services, the windows, and the event dispatch that
// shows whatever escapes a handler in the exception box.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/settings_store.h"

namespace plat {

class Form;
class Control;

struct Services {
    MessageService* messages = nullptr;
    ShellService* shell = nullptr;
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
    Printer* printer = nullptr;
    StyleService* styles = nullptr;
    ProcessControl* process = nullptr;
    SettingsBackend* settings = nullptr;
};

class Application {
public:
    explicit Application(Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const Services& Svc() const { return services_; }
    std::string title;

    // Runs one event from outside (a user's action, a timer tick): an exception that
    // escapes is shown in the exception box and the program goes on. Returns false then.
    bool Dispatch(const std::function<void()>& event);
    // The exception box; within one event, each error text is shown once.
    void ShowException(const std::string& message);

    void ShowMessage(const std::string& text);  // captioned with the title
    bool AskYesNo(const std::string& caption, const std::string& text);
    void ProcessMessages();
    void Sleep(int milliseconds);
    void OpenShell(const std::string& target);
    [[noreturn]] void Exit(int code);

    void AddForm(Form* form) { forms_.push_back(form); }
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* FindForm(const std::string& name) const;

private:
    Services services_;
    std::vector<Form*> forms_;
    std::vector<std::set<std::string>> toldInEvent_;  // per event under way, innermost last
};

}  // namespace plat
