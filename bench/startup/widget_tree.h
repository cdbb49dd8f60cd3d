#pragma once
// A window's visible widgets written to a file, and built again from it with plain Qt
// widgets: kind, place, font, colours, text and state. The start-up benchmark times a
// plain Qt program that draws the same window as the program, so that the program's
// own costs can be told from what drawing that window costs any Qt Widgets program.
#include <QString>

class QWidget;

namespace bench {

// Writes `window` and its visible descendants, with the style in force; false if the
// file could not be written.
bool WriteWidgetTree(QWidget& window, const QString& path);

// Applies the written style and builds the window, not shown; nullptr if the file
// cannot be read.
QWidget* BuildWidgetTree(const QString& path);

}  // namespace bench
