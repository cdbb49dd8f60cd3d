#pragma once
// Radio-button and check-box indicators that read at a glance on every style: a ring
// or box in the style's text colour and a solid mark, where some widget styles draw a
// dark disc without an outline and a faint dot on a dark palette. Scroll bars likewise:
// the widget styles shade thumb and track from the same colour, so the thumb is drawn
// here in one that stands out from the track.
#include <QProxyStyle>

namespace qtfe {

class ClearIndicatorStyle : public QProxyStyle {
public:
    // Takes ownership of `base`.
    explicit ClearIndicatorStyle(QStyle* base) : QProxyStyle(base) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

}  // namespace qtfe
