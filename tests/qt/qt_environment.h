#pragma once
// The Qt application the front-end tests share, and one started program on it: the
// real model and views with recording services, no modal boxes and no sleeping.
#include <QWidget>
#include <memory>
#include <string>

#include "app/model.h"
#include "app/recorders.h"
#include "platform/settings_store.h"
#include "qt_frontend/qt_services.h"
#include "qt_frontend/view_set.h"
#include "qt_frontend/window_view.h"

namespace qtfe::testing {

// Shows the model in every window at once, as the real pump does, without the waits.
class NoWaitPump : public QtPump {
public:
    void Sleep(int) override {}
};

struct Program {
    // With `buildFirst`, every widget of every window is made before the start-up, as
    // if the front end made none lazily.
    explicit Program(bool buildFirst = false);
    // Started under the locale's decimal separator `decimal`.
    Program(bool buildFirst, const std::string& decimal);
    ~Program();

    WindowView& View(const std::string& formName) const;
    QWidget& Widget(const std::string& formName, const std::string& control) const;
    template <class W>
    W& WidgetAs(const std::string& formName, const std::string& control) const {
        return dynamic_cast<W&>(Widget(formName, control));
    }
    bool Logged(const std::string& line) const;

    app::EventLog log;
    app::RecordingMessages messages{log};
    app::RecordingShell shell{log};
    app::SetClock clock;
    NoWaitPump pump;
    app::RecordingPrinter printer;
    QtStyles styles;
    app::ThrowingExit exit;
    plat::MemoryBackend store;
    std::unique_ptr<app::Model> model;
    std::unique_ptr<ViewSet> views;

private:
    void Start(bool buildFirst);
};

// A left click as the user makes it: press and release at `at`.
void Click(QWidget& widget, QPoint at);

}  // namespace qtfe::testing
