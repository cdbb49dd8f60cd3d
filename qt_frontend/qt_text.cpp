#include "qt_frontend/qt_text.h"

#include <QFontDatabase>
#include <QHash>

namespace qtfe {

QString PlainCaption(const std::string& caption) {
    QString out;
    out.reserve(static_cast<qsizetype>(caption.size()));
    const QString text = ToQt(caption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') out += u'&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

namespace {

// The windows are laid out for Verdana; DejaVu Sans has close metrics where it is missing.
constexpr const char* kFallbackFamily = "DejaVu Sans";

QString InstalledFamily(const std::string& requested) {
    static QHash<QString, QString> chosen;
    const QString name = ToQt(requested);
    auto it = chosen.find(name);
    if (it != chosen.end()) return *it;
    const QString family = QFontDatabase::hasFamily(name) ? name : QString::fromLatin1(kFallbackFamily);
    chosen.insert(name, family);
    return family;
}

}  // namespace

QFont ToQFont(const plat::Font& font) {
    QFont f(InstalledFamily(font.name));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(font.height < 0 ? -font.height : (font.height > 0 ? font.height : 11));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

Qt::Alignment ToQtAlignment(plat::Alignment alignment) {
    switch (alignment) {
        case plat::Alignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
        case plat::Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case plat::Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

std::optional<QColor> ToQColor(plat::Color color) {
    if (color == plat::colors::Default) return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | (color & 0xFFFFFFu)));
}

}  // namespace qtfe
