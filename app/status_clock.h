#pragma once
// The status bar's clock and material-temperature warning, written by Timer1.
namespace app {

class TForm1;

// Registers Timer1Timer; call before the window's description loads.
void RegisterStatusClock(TForm1& form);

}  // namespace app
