#pragma once
// Reading property values of window descriptions.
#include <string>

#include "platform/controls.h"

namespace plat::props {

int Int(const Tokens& v, size_t i = 0);
bool Bool(const Tokens& v);
const std::string& Str(const Tokens& v);
Color ColorOf(const std::string& text);  // "#rrggbb" or a name: navy, red, black, white...
Alignment AlignmentOf(const std::string& text);  // left, center, right

}  // namespace plat::props
