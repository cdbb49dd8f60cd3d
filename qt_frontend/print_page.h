#pragma once
// One picture printed on one page, scaled to it: on paper through the printer, or into
// the PDF file the printer names, which is written whole or not at all.
#include <QPixmap>
#include <QPrinter>

namespace qtfe {

// Prints `picture` as `printer` lays out its pages. A PDF is drawn in memory and then
// replaces the file, so a full disk leaves no part of it behind. Throws plat::Exception
// when the page does not come out, saying why.
void PrintPage(const QPixmap& picture, QPrinter& printer);

}  // namespace qtfe
