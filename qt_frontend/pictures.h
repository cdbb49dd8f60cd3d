#pragma once
// Pictures from the packed resources, drawn for a given box.
#include <QPixmap>
#include <QSize>
#include <string>

namespace qtfe {

// The picture `name` drawn into `box`: scaled to fill it when `stretch`, otherwise at
// its own size from the top-left corner. A picture that cannot be drawn gives a
// neutral placeholder frame, so a missing resource never stops a window.
QPixmap RenderPicture(const std::string& name, QSize box, bool stretch);

}  // namespace qtfe
