#pragma once
// Handlers of the Options column that every calculator shares; each file of this
// folder registers its own.
namespace app {
class TForm1;
}

namespace shared_inputs {

void RegisterHandlers(app::TForm1& form);

void RegisterCopperHandlers(app::TForm1& form);
void RegisterSubstrateHandlers(app::TForm1& form);
void RegisterUnitSwitch(app::TForm1& form);
void RegisterLayerSelector(app::TForm1& form);
void RegisterTemperatureHandlers(app::TForm1& form);

}  // namespace shared_inputs
