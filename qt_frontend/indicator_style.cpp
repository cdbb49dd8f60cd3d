#include "qt_frontend/indicator_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <algorithm>

#include "qt_frontend/style_palettes.h"

namespace qtfe {

namespace {

QColor Mix(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(a.redF() * share + b.redF() * (1 - share), a.greenF() * share + b.greenF() * (1 - share),
                            a.blueF() * share + b.blueF() * (1 - share));
}

// From `colour` towards `towards` until it stands out from `against` as a control
// must (WCAG's 3:1 for the parts of a control).
QColor StandingOut(QColor colour, const QColor& towards, const QColor& against) {
    for (int step = 0; step < 10 && Contrast(colour, against) < 3.0; ++step) colour = Mix(colour, towards, 0.75);
    return colour;
}

}  // namespace

// The style draws the arrow buttons; the track is the button colour and the thumb moves
// from it towards the button text until it stands out, one step further while dragged.
void ClearIndicatorStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const {
    const auto* bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
    if (!bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider arrows(*bar);
    arrows.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage | SC_ScrollBarSlider);
    QProxyStyle::drawComplexControl(control, &arrows, painter, widget);

    const QPalette::ColorGroup group = bar->state & State_Enabled ? QPalette::Active : QPalette::Disabled;
    const QColor track = bar->palette.color(group, QPalette::Button);
    const QColor text = bar->palette.color(group, QPalette::ButtonText);
    if (bar->subControls & SC_ScrollBarGroove)
        painter->fillRect(proxy()->subControlRect(control, bar, SC_ScrollBarGroove, widget), track);
    if (!(bar->subControls & SC_ScrollBarSlider)) return;
    QColor thumb = StandingOut(track, text, track);
    if ((bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider)) thumb = Mix(thumb, text, 0.75);
    const QRect slider = proxy()->subControlRect(control, bar, SC_ScrollBarSlider, widget);
    const int inset = 2;  // a strip of track beside the thumb, along its length
    painter->fillRect(bar->orientation == Qt::Vertical ? slider.adjusted(inset, 0, -inset, 0)
                                                       : slider.adjusted(0, inset, 0, -inset),
                      thumb);
}

void ClearIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const {
    const bool radio = element == PE_IndicatorRadioButton;
    if ((!radio && element != PE_IndicatorCheckBox) || option == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPalette& palette = option->palette;
    const bool enabled = option->state & State_Enabled;
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    const QColor base = palette.color(group, enabled ? QPalette::Base : QPalette::Window);
    const QColor text = palette.color(group, QPalette::Text);
    const QColor ring = Mix(text, base, enabled ? 0.8 : 0.6);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor mark = enabled && Contrast(highlight, base) >= 3.0 ? highlight : text;

    const qreal side = std::min(option->rect.width(), option->rect.height()) - 1.0;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option->rect).center());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(ring, 1.2));
    painter->setBrush((option->state & State_Sunken) ? Mix(text, base, 0.2) : base);
    if (radio) painter->drawEllipse(box);
    else painter->drawRoundedRect(box, 2, 2);

    if (option->state & State_On) {
        if (radio) {
            const qreal inset = side * 0.27;
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            painter->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        } else {
            QPainterPath tick;
            tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
            tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.72);
            tick.lineTo(box.left() + side * 0.78, box.top() + side * 0.28);
            painter->setPen(QPen(mark, std::max(1.8, side * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(tick);
        }
    } else if (!radio && (option->state & State_NoChange)) {
        const qreal inset = side * 0.28;
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark);
        painter->drawRect(box.adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}

}  // namespace qtfe
