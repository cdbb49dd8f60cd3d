#include "shared_inputs/handlers.h"

namespace shared_inputs {

void RegisterHandlers(app::TForm1& form) {
    RegisterCopperHandlers(form);
    RegisterSubstrateHandlers(form);
    RegisterUnitSwitch(form);
    RegisterLayerSelector(form);
    RegisterTemperatureHandlers(form);
}

}  // namespace shared_inputs
