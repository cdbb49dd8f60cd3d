// The shared temperature inputs, read by Solve before every solve routine.
#include "shared_inputs/handlers.h"
#include "app/main_window.h"

namespace app {

// Their range checks and conversions arrive with the temperature inputs themselves.
void TForm1::UpdateTempRise() {}
void TForm1::UpdateAmbientTemp() {}
void TForm1::UpdateConductorTemp() {}

}  // namespace app

namespace shared_inputs {

void RegisterTemperatureHandlers(app::TForm1&) {}

}  // namespace shared_inputs
