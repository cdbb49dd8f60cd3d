// A plain Qt program that draws the program's first window: the same widgets, fonts,
// texts, pictures and style, built from the file MARVANE_WIDGET_TREE names, with none of
// the program's model behind them; it ends at its first paint.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "bench/startup/first_paint_exit.h"
#include "bench/startup/widget_tree.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    const char* treePath = std::getenv("MARVANE_WIDGET_TREE");
    QWidget* window = treePath ? bench::BuildWidgetTree(QString::fromLocal8Bit(treePath)) : nullptr;
    if (!window) return 1;
    FirstPaintExit exitAtPaint(QStringLiteral("plain"));
    window->setObjectName(QStringLiteral("plain"));
    window->show();
    return QApplication::exec();
}
