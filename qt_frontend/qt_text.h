#pragma once
// Conversions from the model's texts, fonts and colours to Qt's, each in one place.
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <string>

#include "platform/controls.h"

namespace qtfe {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// A caption shown where Qt does not read "&" as an accelerator mark: "&&" becomes "&"
// and a single "&" is dropped.
QString PlainCaption(const std::string& caption);

// The model's font as a QFont: its family where installed, otherwise a close sans-serif.
QFont ToQFont(const plat::Font& font);

// Horizontal alignment, vertically centred.
Qt::Alignment ToQtAlignment(plat::Alignment alignment);

// An unset colour is nullopt.
std::optional<QColor> ToQColor(plat::Color color);

}  // namespace qtfe
