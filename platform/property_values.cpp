#include "platform/property_values.h"

#include <charconv>

#include "platform/exceptions.h"

namespace plat::props {

static const std::string& At(const Tokens& v, size_t i) {
    if (i >= v.size()) throw DescriptionError("property value missing");
    return v[i];
}

int Int(const Tokens& v, size_t i) {
    const std::string& s = At(v, i);
    int out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end != s.data() + s.size()) throw DescriptionError("'" + s + "' is not a whole number");
    return out;
}

bool Bool(const Tokens& v) {
    const std::string& s = At(v, 0);
    if (s == "true") return true;
    if (s == "false") return false;
    throw DescriptionError("'" + s + "' is not true or false");
}

const std::string& Str(const Tokens& v) { return At(v, 0); }

Color ColorOf(const std::string& text) {
    struct Named { const char* name; Color color; };
    static const Named named[] = {
        {"black", 0x000000}, {"navy", 0x000080}, {"red", 0xFF0000}, {"white", 0xFFFFFF},
        {"maroon", 0x800000}, {"green", 0x008000}, {"blue", 0x0000FF}, {"gray", 0x808080},
        {"lime", 0x00FF00}, {"yellow", 0xFFFF00}, {"silver", 0xC0C0C0}, {"default", colors::Default},
    };
    for (const auto& n : named)
        if (text == n.name) return n.color;
    if (text.size() == 7 && text[0] == '#') {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
        if (ec == std::errc() && end == text.data() + 7) return value;
    }
    throw DescriptionError("'" + text + "' is not a colour");
}

Alignment AlignmentOf(const std::string& text) {
    if (text == "left") return Alignment::Left;
    if (text == "center") return Alignment::Center;
    if (text == "right") return Alignment::Right;
    throw DescriptionError("'" + text + "' is not an alignment");
}

}  // namespace plat::props
