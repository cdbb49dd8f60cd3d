// The desktop program: the model shown through the Qt front end.
#include <QApplication>

#include <csignal>

#include "qt_frontend/desktop_program.h"

int main(int argc, char** argv) {
    // A file-size limit makes a write fail, as a full disk does, instead of ending the
    // program: the settings and printed documents then report the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication qtApp(argc, argv);
    return qtfe::RunDesktopProgram(qtApp);
}
