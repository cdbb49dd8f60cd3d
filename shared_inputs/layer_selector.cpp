// The layer selector RadioGroup3 and the plane-thickness group RadioGroup5.
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"

namespace shared_inputs {

namespace {

bool OnCalculatorTab(app::TForm1& f, int& tab) {
    tab = f.TabControl1.TabIndex();
    return tab >= 0 && tab < app::kCalculatorCount;
}

// The tabs whose calculators have a section of the layer switch, in the order tested.
constexpr int kTabsWithLayerSection[] = {17, 1, 5, 2, 4, 14};

// The layer switch: the section of the calculator on the current tab (the tab, not the
// program index, decides; it is read again before each test), then Solve on every tab.
void RadioGroup3Click(app::TForm1& f) {
    for (int tab : kTabsWithLayerSection)
        if (f.TabControl1.TabIndex() == tab && f.calculators[tab].layerSection) f.calculators[tab].layerSection();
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
