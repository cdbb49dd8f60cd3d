#include "calc/via_padstack/via_properties.h"

#include <cmath>

#include "calc/via_padstack/via_panel.h"
#include "platform/application.h"
#include "platform/text_number.h"
#include "shared_inputs/unit_contributions.h"

namespace calc::via_padstack {

namespace {

// The length inputs and their unit boxes, in the places of the one conversion order.
void AddUnitContributions(shared_inputs::UnitContributions& units) {
    using shared_inputs::ConvertedField;
    using shared_inputs::UnitBox;
    for (const char* box : {"Edit52", "Edit53", "Edit54", "Edit55", "Edit56", "Edit336"})
        units.Add(UnitBox{.control = box, .imperial = "mils", .metric = "mm"});
    int place = 10;
    for (const char* field : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit9", "Edit335"}) {
        units.Add(ConvertedField{.field = field, .place = place});
        place += 10;
    }
}

}  // namespace

ViaProperties::ViaProperties(app::TForm1& form) : form_(form) {
    form.RegisterHandler("CheckBox5Click", [this](plat::EventArgs&) { CheckBox5Click(); });
}

ViaProperties::~ViaProperties() = default;

void ViaProperties::Attach() {
    panel_ = std::make_unique<ViaPanel>(form_);
    ViaPanel& p = *panel_;
    app::CalculatorHooks& hooks = form_.calculators[kViaPropertiesIndex];
    hooks.setupTexts = [&p] {
        if (const char* mode = IpcModeText(p.options.RadioGroup1.ItemIndex())) p.Label187.caption = mode;
    };
    hooks.solve = [&p] { SolveViaProperties(p); };
    hooks.layerSection = [&p] { ApplyLayerSet(p); };
    hooks.planeSelection = [&p] { ApplyPropertySelection(p); };
    AddUnitContributions(form_.unitContributions);
    p.options.ipcVersionEffects.push_back([&p](int item) { ApplyIpcVersion(p, item); });
}

void ViaProperties::CheckBox5Click() {
    ViaPanel& p = *panel_;
    p.Image64.visible = p.CheckBox5.Checked();
    p.Image46.visible = !p.CheckBox5.Checked();
    form_.Button1Click();
}

void SendToViaCalculator(app::TForm1& form, double differentialImpedance) {
    const std::string text = form.Fixup(plat::Format("%.3f", {differentialImpedance}));
    // A Zdiff a math error left as NaN or infinite is refused with the error the via
    // Solve gives for its text, before the via panel is changed.
    if (!std::isfinite(differentialImpedance)) plat::StrToFloat(text, form.DecimalSeparator());
    form.RunSetupStep(kViaPropertiesIndex);
    form.RadioGroup5.SetItemIndex(kDifferentialVias);
    form.Get<plat::Edit>("Edit386").SetText(text);
    form.Button1Click();
}

}  // namespace calc::via_padstack
