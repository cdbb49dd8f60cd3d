#include "qt_frontend/view_set.h"

#include <QApplication>

#include "platform/form.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/window_view.h"

namespace qtfe {

ViewSet::ViewSet(plat::Application& app) : app_(app) {}
ViewSet::~ViewSet() = default;

void ViewSet::CreateViews() {
    for (plat::Form* form : app_.Forms())
        if (!Find(form->Name())) views_.push_back(std::make_unique<WindowView>(*form, *this));
}

WindowView* ViewSet::Find(const std::string& formName) const {
    for (const auto& view : views_)
        if (view->Form().Name() == formName) return view.get();
    return nullptr;
}

void ViewSet::RefreshAll() {
    // A refresh never runs the model, so one inside another has nothing to add.
    if (refreshing_) return;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{refreshing_ = true};
    if (views_.size() != app_.Forms().size()) CreateViews();
    for (const auto& view : views_) view->Refresh();
}

void ViewSet::UserAction(const std::function<void()>& action) {
    app_.Dispatch(action);
    RefreshAll();
}

void ViewSet::UserClose(WindowView& view) {
    bool closed = false;
    plat::Form& form = view.Form();
    UserAction([&] { closed = form.Close(); });
    if (!closed || views_.empty() || views_.front().get() != &view) return;
    for (const auto& v : views_) v->Window().closing = true;
    QApplication::quit();
}

}  // namespace qtfe
