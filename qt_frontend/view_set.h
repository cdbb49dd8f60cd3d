#pragma once
// The views of all windows. Every action of the user reaches the model through here,
// as one event of the application, and every window shows the model afterwards.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"

namespace qtfe {

class WindowView;

class ViewSet {
public:
    explicit ViewSet(plat::Application& app);
    ~ViewSet();
    ViewSet(const ViewSet&) = delete;
    ViewSet& operator=(const ViewSet&) = delete;

    plat::Application& App() const { return app_; }

    // A view for every window of the application that has none yet; the first
    // window is the main one.
    void CreateViews();
    const std::vector<std::unique_ptr<WindowView>>& Views() const { return views_; }
    WindowView* Find(const std::string& formName) const;

    // Copies the model into every window.
    void RefreshAll();
    bool Refreshing() const { return refreshing_; }

    // Runs the user's action through the application's dispatch (which shows any
    // error), then refreshes every window.
    void UserAction(const std::function<void()>& action);

    // The user closed `view`'s window: the model decides; the main window's close ends
    // the program.
    void UserClose(WindowView& view);

private:
    plat::Application& app_;
    std::vector<std::unique_ptr<WindowView>> views_;
    bool refreshing_ = false;
};

}  // namespace qtfe
