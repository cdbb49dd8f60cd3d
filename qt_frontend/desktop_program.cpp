#include "qt_frontend/desktop_program.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

#include "app/model.h"
#include "platform/settings_store.h"
#include "qt_frontend/polite_end.h"
#include "qt_frontend/qt_services.h"
#include "qt_frontend/view_set.h"

namespace qtfe {

int RunDesktopProgram(QApplication& qtApp) {
    plat::FileBackend store(plat::FileBackend::DefaultPath());
    return RunDesktopProgram(qtApp, store);
}

int RunDesktopProgram(QApplication& qtApp, plat::SettingsBackend& store) {
    // The program ends when its main window closes, not when the splash goes away.
    QApplication::setQuitOnLastWindowClosed(false);

    QtServices desktop;
    app::Model model(desktop.With(store));
    // Gone before the model, whose end writes what the store refused.
    PoliteEnd politeEnd(*model.App().Svc().settings);
    // The error is shown; a program without its windows has failed.
    if (!model.App().Dispatch([&] { model.CreateWindows(); })) return EXIT_FAILURE;

    ViewSet views(model.App());
    desktop.Attach(views);
    views.CreateViews();
    // Once the event loop runs, so that the splash window paints while the start-up runs.
    QTimer::singleShot(0, &qtApp, [&] { views.UserAction([&] { model.ShowMainWindow(); }); });
    return politeEnd.Exec();
}

}  // namespace qtfe
