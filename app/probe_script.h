#pragma once
// Runs a script of user actions and queries on a fresh headless model, one command a
// line, and writes one line per query and per message box or shell open.
#include <iosfwd>

namespace app {

// Returns 0, or 1 when a command could not be run (its line says why).
int RunProbeScript(std::istream& in, std::ostream& out);

}  // namespace app
