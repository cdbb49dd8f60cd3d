#include "platform/application.h"

#include <cstdlib>

#include "platform/checked_math.h"
#include "platform/exceptions.h"
#include "platform/form.h"

namespace plat {

Application::Application(Services services) : services_(services) {}
Application::~Application() = default;

bool Application::Dispatch(const std::function<void()>& event) {
    toldInEvent_.emplace_back();
    struct Leave {
        std::vector<std::set<std::string>>& told;
        ~Leave() { told.pop_back(); }
    } leave{toldInEvent_};
    try {
        event();
        return true;
    } catch (const Exception& e) {
        ShowException(e.message());
    } catch (const std::exception& e) {
        ShowException(e.what());
    }
    return false;
}

void Application::ShowException(const std::string& message) {
    // An action that runs several Solves (a unit switch, a track bar) meets the same
    // error in each; the user is told it once.
    if (!toldInEvent_.empty() && !toldInEvent_.back().insert(message).second) return;
    math::FloatFlagsSaver keep;
    if (services_.messages) services_.messages->ShowException(title, message);
}

void Application::ShowMessage(const std::string& text) {
    math::FloatFlagsSaver keep;
    if (services_.messages) services_.messages->ShowMessage(title, text);
}

bool Application::AskYesNo(const std::string& caption, const std::string& text) {
    math::FloatFlagsSaver keep;
    return services_.messages && services_.messages->AskYesNo(caption, text);
}

void Application::ProcessMessages() {
    math::FloatFlagsSaver keep;
    if (services_.pump) services_.pump->ProcessMessages();
}

void Application::Sleep(int milliseconds) {
    if (services_.pump) services_.pump->Sleep(milliseconds);
}

void Application::OpenShell(const std::string& target) {
    if (services_.shell) services_.shell->Open(target);
}

// What the settings store refused before (a kept lock, a full disk) gets its last
// chance, as it does when the program ends by its main window.
void Application::Exit(int code) {
    if (services_.settings) services_.settings->WriteRefused();
    if (services_.process) services_.process->Exit(code);
    std::exit(code);
}


Form* Application::FindForm(const std::string& name) const {
    for (Form* f : forms_)
        if (f->Name() == name) return f;
    return nullptr;
}

}  // namespace plat
