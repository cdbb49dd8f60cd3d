#include "qt_frontend/style_palettes.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace qtfe {

namespace {

struct StyleLook {
    const char* name;
    QRgb window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText,
        disabledText, link;
    bool controlColours;
};

// Every style is drawn by Fusion for now; the palettes keep them apart.
constexpr const char* kQtStyle = "Fusion";

constexpr StyleLook kStyles[] = {
    // name                  window    text      base      alt base  text      button    btn text  highlight hl text   disabled  link      own colours
    {"Windows",             0xf0f0f0, 0x000000, 0xffffff, 0xf5f5f5, 0x000000, 0xe1e1e1, 0x000000, 0x0078d7, 0xffffff, 0x8c8c8c, 0x0000ee, true},
    {"Charcoal Dark Slate", 0x2b2f33, 0xe4e6e8, 0x1f2225, 0x272b2f, 0xe4e6e8, 0x3a3f45, 0xe4e6e8, 0x3d7ab8, 0xffffff, 0x7d8288, 0x8cc4ff, false},
    {"Charcoal HiRes",      0x323232, 0xf5f5f5, 0x222222, 0x2a2a2a, 0xffffff, 0x454545, 0xf5f5f5, 0x5a9be0, 0x000000, 0x8a8a8a, 0x9fd0ff, false},
    {"Slate",               0x47535e, 0xf0f3f6, 0x36404a, 0x3e4953, 0xf0f3f6, 0x586674, 0xf0f3f6, 0x8db6dc, 0x10202e, 0x9aa5b0, 0xbfe0ff, false},
    {"Windows10",           0xfafafa, 0x1a1a1a, 0xffffff, 0xf2f2f2, 0x1a1a1a, 0xe5e5e5, 0x1a1a1a, 0x0063b1, 0xffffff, 0x9e9e9e, 0x0063b1, false},
};

bool controlColoursShown = true;

QPalette PaletteOf(const StyleLook& look) {
    QPalette p;
    p.setColor(QPalette::Window, QColor(look.window));
    p.setColor(QPalette::WindowText, QColor(look.windowText));
    p.setColor(QPalette::Base, QColor(look.base));
    p.setColor(QPalette::AlternateBase, QColor(look.alternateBase));
    p.setColor(QPalette::Text, QColor(look.text));
    p.setColor(QPalette::Button, QColor(look.button));
    p.setColor(QPalette::ButtonText, QColor(look.buttonText));
    p.setColor(QPalette::Highlight, QColor(look.highlight));
    p.setColor(QPalette::HighlightedText, QColor(look.highlightedText));
    p.setColor(QPalette::ToolTipBase, QColor(look.base));
    p.setColor(QPalette::ToolTipText, QColor(look.text));
    p.setColor(QPalette::PlaceholderText, QColor(look.disabledText));
    p.setColor(QPalette::Link, QColor(look.link));
    p.setColor(QPalette::BrightText, QColor(Qt::red));
    // Fusion shades frames and bevels from these.
    const QColor button(look.button);
    p.setColor(QPalette::Light, button.lighter(150));
    p.setColor(QPalette::Midlight, button.lighter(125));
    p.setColor(QPalette::Mid, button.darker(130));
    p.setColor(QPalette::Dark, button.darker(170));
    p.setColor(QPalette::Shadow, QColor(Qt::black));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(look.disabledText));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(look.window));
    return p;
}

}  // namespace

bool ApplyStyle(const std::string& name) {
    for (const StyleLook& look : kStyles) {
        if (name != look.name) continue;
        if (QApplication::style()->name().compare(QLatin1String(kQtStyle), Qt::CaseInsensitive) != 0)
            QApplication::setStyle(QLatin1String(kQtStyle));
        QApplication::setPalette(PaletteOf(look));
        controlColoursShown = look.controlColours;
        return true;
    }
    return false;
}

bool ControlColoursShown() { return controlColoursShown; }

}  // namespace qtfe
