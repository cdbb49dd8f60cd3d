// The layer selector RadioGroup3 and the plane-thickness group RadioGroup5.
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"

namespace shared_inputs {

namespace {

bool OnCalculatorTab(app::TForm1& f, int& tab) {
    tab = f.TabControl1.TabIndex();
    return tab >= 0 && tab < app::kCalculatorCount;
}

// The layer switch: the section of the calculator on the current tab, then Solve.
void RadioGroup3Click(app::TForm1& f) {
    int tab;
    if (OnCalculatorTab(f, tab) && f.calculators[tab].layerSection) f.calculators[tab].layerSection();
    f.Button1Click();
}

void RadioGroup5Click(app::TForm1& f) {
    int tab;
    if (OnCalculatorTab(f, tab) && f.calculators[tab].planeSelection) f.calculators[tab].planeSelection();
    f.Button1Click();
}

}  // namespace

void RegisterLayerSelector(app::TForm1& f) {
    On(f, "RadioGroup3Click", RadioGroup3Click);
    On(f, "RadioGroup5Click", RadioGroup5Click);
}

}  // namespace shared_inputs
