// marvane-probe: runs a script of actions and queries on a fresh headless model.
#include <iostream>

#include "app/probe_script.h"

int main() { return app::RunProbeScript(std::cin, std::cout); }
