#pragma once
// A calculator's module: its panel's controls, setup texts, solve routine, handlers and
// its contributions to the shared mechanisms (unit switch, layer switch, key table).
#include <memory>
#include <vector>

namespace app {

class TForm1;

class CalculatorModule {
public:
    virtual ~CalculatorModule() = default;
    // Runs once every window has been created (the main window with all its panels, the
    // Program Options window, ...): take the panel's controls and fill the hooks of the
    // frame (TForm1::calculators, unitContributions, TForm6's effects, ...).
    virtual void Attach() = 0;
};

// Creates every built calculator's module. Each registers its handlers on the form
// in its constructor, before the window description loads.
std::vector<std::unique_ptr<CalculatorModule>> CreateCalculatorModules(TForm1& form);

}  // namespace app
