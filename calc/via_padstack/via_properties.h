#pragma once
// The Via Properties calculator (program index 17, panel GroupBox1): current, resistance,
// power, parasitics, aspect ratio and thermal resistance of a single via, and the
// impedances, stub length and insertion loss of a differential via pair.
#include <memory>

#include "app/calculator_module.h"

namespace app {
class TForm1;
}

namespace calc::via_padstack {

struct ViaPanel;

class ViaProperties : public app::CalculatorModule {
public:
    explicit ViaProperties(app::TForm1& form);
    ~ViaProperties() override;
    void Attach() override;

private:
    void CheckBox5Click();  // "Full Plane Opening": which opening picture shows

    app::TForm1& form_;
    std::unique_ptr<ViaPanel> panel_;
};

// What the Differential Pairs calculator's "Send to Via Calculator" does: switches to Via
// Properties in its differential mode and computes the insertion loss against the pair's
// differential impedance, which it writes into the pair-impedance field to three decimals.
void SendToViaCalculator(app::TForm1& form, double differentialImpedance);

}  // namespace calc::via_padstack
