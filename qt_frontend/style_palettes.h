#pragma once
// The program's visual styles: one table from a style's name to Qt's look.
#include <string>

namespace qtfe {

// Makes the named style the look of every window; false when it is not one of ours.
bool ApplyStyle(const std::string& name);

// Whether controls show the font and background colours the model gives them. The
// system style does; the others paint every control in their own colours, so that
// dark text never lands on a dark window.
bool ControlColoursShown();

}  // namespace qtfe
