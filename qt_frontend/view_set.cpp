#include "qt_frontend/view_set.h"

#include <QApplication>

#include "platform/form.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/window_view.h"

namespace qtfe {

namespace {

// A window needs its view while it is shown, or while a timer of it runs: timers
// tick whether their window is shown or not.
bool NeedsView(const plat::Form& form) {
    if (form.visible) return true;
    for (const auto& component : form.Components())
        if (component->Kind() == plat::ControlKind::Timer && component->enabled &&
            static_cast<const plat::Timer&>(*component).interval > 0)
            return true;
    return false;
}

}  // namespace

ViewSet::ViewSet(plat::Application& app) : app_(app) {}
ViewSet::~ViewSet() = default;

WindowView* ViewSet::Existing(const plat::Form& form) const {
    for (const auto& view : views_)
        if (&view->Form() == &form) return view.get();
    return nullptr;
}

WindowView& ViewSet::Make(plat::Form& form) {
    views_.push_back(std::make_unique<WindowView>(form, *this));
    return *views_.back();
}

void ViewSet::CreateViews() {
    for (plat::Form* form : app_.Forms())
        if (!Existing(*form) && NeedsView(*form)) Make(*form);
}

void ViewSet::BuildAll() {
    for (plat::Form* form : app_.Forms()) {
        WindowView* view = Existing(*form);
        (view ? *view : Make(*form)).BuildAll();
    }
}

WindowView* ViewSet::Find(const std::string& formName) {
    for (plat::Form* form : app_.Forms())
        if (form->Name() == formName) {
            WindowView* view = Existing(*form);
            return view ? view : &Make(*form);
        }
    return nullptr;
}

void ViewSet::RefreshAll() {
    // A refresh never runs the model, so one inside another has nothing to add.
    if (refreshing_) return;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{refreshing_ = true};
    for (plat::Form* form : app_.Forms()) {
        if (WindowView* view = Existing(*form)) view->Refresh();
        else if (NeedsView(*form)) Make(*form);  // a new view shows the model as it is
    }
}

void ViewSet::UserAction(const std::function<void()>& action) {
    app_.Dispatch(action);
    RefreshAll();
}

void ViewSet::UserClose(WindowView& view) {
    bool closed = false;
    plat::Form& form = view.Form();
    UserAction([&] { closed = form.UserClose(); });
    if (!closed || app_.Forms().empty() || app_.Forms().front() != &form) return;
    for (const auto& v : views_) v->Window().closing = true;
    QApplication::quit();
}

}  // namespace qtfe
