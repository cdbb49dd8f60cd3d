#include "app/main_window.h"
#include "platform/application.h"
#include "platform/checked_math.h"
#include "platform/exceptions.h"

namespace app {

// Solve: one calculation run for the calculator in use. An error inside the run is
// shown and ends the run only, so whoever called Solve still finishes its own steps. A
// Solve run from inside another (after an input check reset a value) passes its error on
// instead: the error ends the outer run as well, and the outermost run shows it, once.
void TForm1::Button1Click() {
    struct Depth {
        int& runs;
        explicit Depth(int& open) : runs(++open) {}
        ~Depth() { --runs; }
    } depth(openSolves_);
    try {
        // The Conversion Calculator's inputs are never left empty, whichever calculator is shown.
        if (Edit85.Text().empty()) Edit85.SetText("0");
        if (Edit80.Text().empty()) Edit80.SetText("0");
        UpdateTempRise();
        UpdateAmbientTemp();
        UpdateConductorTemp();
        for (int index : kDispatchOrder) {
            if (ProgramIndex != index) continue;  // re-read: a routine may switch calculators
            const auto& solve = calculators[index].solve;
            if (!solve) continue;
            plat::math::ClearFloatFaults();
            solve();
            plat::math::CheckFloatFaults();
        }
    } catch (const plat::Exception& e) {
        if (openSolves_ > 1) throw;
        App().ShowException(e.message());
    }
}

void TForm1::TabControl1Change() {
    for (int index : kDispatchOrder)
        if (TabControl1.TabIndex() == index) RunSetupStep(index);
}

}  // namespace app
