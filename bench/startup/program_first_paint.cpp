// The desktop program's own start-up, ending at the main window's first paint. With
// MARVANE_WIDGET_TREE set, the painted window's widgets are also written to that file,
// for the plain Qt program that draws the same window.
#include <QApplication>
#include <cstdlib>

#include "bench/startup/first_paint_exit.h"
#include "bench/startup/widget_tree.h"
#include "qt_frontend/desktop_program.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    std::function<void(QWidget&)> atPaint;
    if (const char* treePath = std::getenv("MARVANE_WIDGET_TREE"))
        atPaint = [path = QString::fromLocal8Bit(treePath)](QWidget& window) { bench::WriteWidgetTree(window, path); };
    FirstPaintExit exitAtPaint(QStringLiteral("Form1"), atPaint);
    return qtfe::RunDesktopProgram(qtApp);
}
