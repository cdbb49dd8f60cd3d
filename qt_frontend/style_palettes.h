#pragma once
// The program's visual styles: one table from a style's name to Qt's look (widget
// style, palette, style sheet), and one table of how each style draws the fixed
// colours the model gives its controls.
#include <QColor>
#include <QPalette>
#include <optional>
#include <string>

#include "platform/controls.h"

namespace qtfe {

// Makes the named style the look of every window at once; false when it is not one of ours.
bool ApplyStyle(const std::string& name);

// The name of the style in force; "" before any was applied.
const std::string& CurrentStyle();

// Windows that keep their own light look under every style: the splash is a white
// picture with dark captions on it.
bool KeepsLightLook(const std::string& formName);

// The palette of the light look, every role set.
const QPalette& LightPalette();

enum class ColourUse { Text, Background };

// What a control shows for the model's colour `colour`, used as `use`: the model's
// navy and red as the style in force draws them (or the light look, for `light`), a
// white window as the style's own window on a dark style. nullopt: the style's own
// colour (the model's colour is unset, or the style replaces it with its own).
std::optional<QColor> ShownColour(plat::Color colour, ColourUse use, bool light = false);

// WCAG contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

}  // namespace qtfe
