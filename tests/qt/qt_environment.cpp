#include "tests/qt/qt_environment.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>

namespace qtfe::testing {

// The start-up as the program runs it: windows, views, then the main window's first show.
Program::Program(bool buildFirst) { Start(buildFirst); }

Program::Program(bool buildFirst, const std::string& decimal) {
    store.SetDecimalSeparator(decimal);
    Start(buildFirst);
}

void Program::Start(bool buildFirst) {
    model = std::make_unique<app::Model>(plat::Services{.messages = &messages, .shell = &shell, .clock = &clock,
                                                        .pump = &pump, .printer = &printer, .styles = &styles,
                                                        .process = &exit, .settings = &store});
    model->App().Dispatch([this] { model->CreateWindows(); });
    views = std::make_unique<ViewSet>(model->App());
    pump.Attach(views.get());
    views->CreateViews();
    if (buildFirst) views->BuildAll();
    views->UserAction([this] { model->ShowMainWindow(); });
}

Program::~Program() {
    pump.Attach(nullptr);
    views.reset();
}

WindowView& Program::View(const std::string& formName) const {
    WindowView* view = views->Find(formName);
    if (!view) throw std::invalid_argument("no view of " + formName);
    return *view;
}

QWidget& Program::Widget(const std::string& formName, const std::string& control) const {
    WindowView& view = View(formName);
    plat::Control* c = view.Form().Find(control);
    // The front end makes and updates the widgets of hidden controls when they show;
    // a test that looks at one sooner has them made and updated now.
    if (c && (!view.WidgetOf(*c) || !c->Showing())) view.BuildAll();
    QWidget* w = c ? view.WidgetOf(*c) : nullptr;
    if (!w) throw std::invalid_argument("no widget for " + formName + "." + control);
    return *w;
}

bool Program::Logged(const std::string& line) const {
    const auto& lines = log.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void Click(QWidget& widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget.mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

}  // namespace qtfe::testing
