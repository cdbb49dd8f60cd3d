#pragma once
// A window: the root control, its components by name and its handlers by name.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/exceptions.h"

namespace plat {

class Application;

class Form : public Control {
public:
    Form(Application& app, std::string name, std::string className);
    ~Form() override;

    Application& App() const { return app_; }
    const std::string& ClassName() const { return className_; }

    // Builds the components from the named window description and binds every event
    // to a registered handler; a missing handler is a DescriptionError.
    void LoadDescription(const std::string& resourceName);
    // Builds a described component (a panel with its children) under `parent`.
    Control& LoadPart(const std::string& resourceName, Control& parent);

    Control* Find(const std::string& name) const;
    template <class T>
    T& Get(const std::string& name) const {
        Control* c = Find(name);
        if (!c) throw DescriptionError(Name() + " has no component '" + name + "'");
        T* typed = dynamic_cast<T*>(c);
        if (!typed) throw DescriptionError(Name() + "." + name + " is not of the expected kind");
        return *typed;
    }
    const std::vector<std::unique_ptr<Control>>& Components() const { return components_; }
    Control& AddComponent(std::unique_ptr<Control> control, Control* parent);

    void RegisterHandler(const std::string& name, Handler handler);
    // Registers `owner->method()` as the handler `name`.
    template <class Owner>
    void RegisterHandler(const std::string& name, Owner* owner, void (Owner::*method)()) {
        RegisterHandler(name, [owner, method](EventArgs&) { (owner->*method)(); });
    }
    const Handler* FindHandler(const std::string& name) const;

    bool SetProperty(const std::string& key, const Tokens& value) override;

    // Show runs OnShow to its end before it returns; Close asks OnCloseQuery and hides.
    // Showing a window that is already shown brings it back to the front.
    void Show();
    void Hide() { visible = false; }
    bool Close();
    // The title-bar close: nothing on a hidden window, or on one held disabled while
    // another is open.
    bool UserClose() { return Usable() && Close(); }

    int clientWidth = 0, clientHeight = 0;
    bool borderless = false;
    bool fixedBorder = true;
    bool centred = true;
    bool maximizeBox = false;
    bool minimizeBox = true;  // dialogs have only the close button
    bool closeBox = true;     // false: no title-bar buttons at all
    unsigned showCount = 0;   // every Show, also of a window already shown

private:
    Application& app_;
    std::string className_;
    std::vector<std::unique_ptr<Control>> components_;
    std::unordered_map<std::string, Control*> byName_;
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace plat
