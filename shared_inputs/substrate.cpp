// The substrate material list of the Options column.
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"

namespace shared_inputs {

namespace {

// Applies the chosen material, then solves.
void ComboBox1Change(app::TForm1& f) { f.Button1Click(); }

}  // namespace

void RegisterSubstrateHandlers(app::TForm1& f) { On(f, "ComboBox1Change", ComboBox1Change); }

}  // namespace shared_inputs
