#pragma once
// Handlers of the Options column that every calculator shares.
namespace app {
class TForm1;
}

namespace shared_inputs {

void RegisterHandlers(app::TForm1& form);

}  // namespace shared_inputs
