#pragma once
// Registers a free function of the main window as a handler by name.
#include "app/main_window.h"

namespace shared_inputs {

inline void On(app::TForm1& f, const char* name, void (*fn)(app::TForm1&)) {
    f.RegisterHandler(name, [&f, fn](plat::EventArgs&) { fn(f); });
}

}  // namespace shared_inputs
