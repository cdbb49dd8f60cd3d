#pragma once
// Window descriptions: a window's components, their properties and event bindings, as
// indented text kept under resources/.
//
//   Form1: Form                      a component: name, colon, kind; its children are
//     Caption = "Main window"        indented two more spaces; a property is
//     Button1: Button                `Key = token token ...`, where a token is a "quoted"
//       Bounds = 8 8 75 25           string (\" and \\ escapes) or a bare word;
//       OnClick = Button1Click       `OnXxx = HandlerName` binds an event.
//   # a comment line
#include <string>
#include <vector>

#include "platform/controls.h"

namespace plat {

struct DescribedProperty {
    std::string key;
    Tokens value;
    int line = 0;
};

struct DescribedComponent {
    std::string name;
    std::string kind;
    int line = 0;
    std::vector<DescribedProperty> properties;
    std::vector<DescribedComponent> children;
};

// Parses one description; throws DescriptionError naming `source` and the line.
DescribedComponent ParseDescription(const std::string& text, const std::string& source);

}  // namespace plat
