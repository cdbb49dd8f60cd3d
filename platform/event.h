#pragma once
// Events that controls raise and the one handler signature every window binds.
#include <functional>
#include <string>

namespace plat {

class Control;

enum class EventKind {
    Click, Change, Changing, KeyDown, KeyPress, Exit, Enter, Show, Create, Timer, CloseQuery,
};

const char* EventPropertyName(EventKind kind);  // "OnClick", ...
bool EventKindFromPropertyName(const std::string& name, EventKind& kind);

// What a handler receives. Key handlers may change `key` (0 swallows it);
// OnChanging and OnCloseQuery handlers may clear `allow`.
struct EventArgs {
    Control* sender = nullptr;
    int key = 0;
    bool allow = true;
};

using Handler = std::function<void(EventArgs&)>;

}  // namespace plat
