#include "app/main_window.h"

// The shared temperature inputs, read by Solve before every solve routine. Their range
// checks and conversions arrive with the temperature inputs themselves.
namespace app {

void TForm1::UpdateTempRise() {}
void TForm1::UpdateAmbientTemp() {}
void TForm1::UpdateConductorTemp() {}

}  // namespace app
