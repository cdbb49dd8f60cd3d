#pragma once
// Writing a calculation's results.
#include <string>

#include "platform/checked_math.h"
#include "platform/controls.h"

namespace app {

// A floating-point fault of the arithmetic before this write ends the run here, so the
// results written earlier keep their new text and the rest keep their old one.
inline void Out(plat::Edit& output, const std::string& text) {
    plat::math::CheckFloatFaults();
    output.SetText(text);
}

inline void Out(plat::Label& output, const std::string& text) {
    plat::math::CheckFloatFaults();
    output.caption = text;
}

}  // namespace app
