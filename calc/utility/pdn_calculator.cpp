#include "calc/utility/pdn_calculator.h"

#include "app/main_window.h"
#include "app/outputs.h"
#include "calc/utility/pdn_formulas.h"
#include "platform/application.h"
#include "shared_inputs/unit_contributions.h"

namespace calc::utility {

struct PdnCalculator::Panel {
    explicit Panel(const plat::Form& f)
        : Edit105(f.Get<plat::Edit>("Edit105")),
          Edit107(f.Get<plat::Edit>("Edit107")),
          Edit108(f.Get<plat::Edit>("Edit108")),
          Edit110(f.Get<plat::Edit>("Edit110")),
          Edit228(f.Get<plat::Edit>("Edit228")),
          Edit229(f.Get<plat::Edit>("Edit229")),
          Edit234(f.Get<plat::Edit>("Edit234")),
          CheckBox4(f.Get<plat::CheckBox>("CheckBox4")),
          Edit109(f.Get<plat::Edit>("Edit109")),
          Edit230(f.Get<plat::Edit>("Edit230")),
          Edit235(f.Get<plat::Edit>("Edit235")),
          Edit233(f.Get<plat::Edit>("Edit233")),
          Label295(f.Get<plat::Label>("Label295")),
          GroupBox9(f.Get<plat::Container>("GroupBox9")) {}

    // Rail voltage, ripple %, current, transient %; plane area, distance, frequency.
    plat::Edit &Edit105, &Edit107, &Edit108, &Edit110, &Edit228, &Edit229, &Edit234;
    plat::CheckBox& CheckBox4;  // "DC"
    // Target impedance, plane capacitance, reactance with its unit box and caption.
    plat::Edit &Edit109, &Edit230, &Edit235, &Edit233;
    plat::Label& Label295;
    plat::Container& GroupBox9;  // the substrate box of the Options column
};

PdnCalculator::PdnCalculator(app::TForm1& form) : form_(form) {
    form.RegisterHandler("CheckBox4Click", this, &PdnCalculator::CheckBox4Click);
}

PdnCalculator::~PdnCalculator() = default;

void PdnCalculator::Attach() {
    ui_ = std::make_unique<Panel>(form_);
    app::CalculatorHooks& hooks = form_.calculators[kPdnIndex];
    hooks.solve = [this] { SolvePDN(); };
    hooks.setupTexts = [this] { ui_->GroupBox9.visible = true; };

    using shared_inputs::ConvertedField;
    using shared_inputs::QuantityKind;
    using shared_inputs::UnitBox;
    shared_inputs::UnitContributions& units = form_.unitContributions;
    units.Add(UnitBox{.control = "Edit231", .imperial = "Sq.In", .metric = "Sq.mm"});
    units.Add(UnitBox{.control = "Edit232", .imperial = "mils", .metric = "mm"});
    units.Add(ConvertedField{.field = "Edit228", .kind = QuantityKind::Area, .place = 280});
    units.Add(ConvertedField{.field = "Edit229", .place = 290});
}

void PdnCalculator::CheckBox4Click() {
    Panel& p = *ui_;
    const bool dc = p.CheckBox4.Checked();
    plat::SetVisible(!dc, {&p.Label295, &p.Edit235, &p.Edit233});
    p.Edit234.enabled = !dc;
    p.Edit234.SetText(dc ? "DC" : "1");
    // Choosing DC leaves the results shown as they are.
    if (!dc) form_.Button1Click();
}

void PdnCalculator::SolvePDN() {
    Panel& p = *ui_;
    auto number = [this](const plat::Edit& field) { return app::Number(form_, field); };
    const bool metric = form_.RadioGroup6.ItemIndex() == 1;

    const double volts = number(p.Edit105);
    const double amps = number(p.Edit108);
    if (number(p.Edit110) <= 0) {
        form_.App().ShowMessage("Transient current percentage can't be <= 0");
        p.Edit110.SetText("1");
    }
    const double transientShare = number(p.Edit110) / 100;
    if (number(p.Edit107) < 0) {
        form_.App().ShowMessage("Maximum AC ripple percentage can't be < 0");
        p.Edit107.SetText("0");
    }
    const double rippleShare = number(p.Edit107) / 100;
    app::OutValue(form_, p.Edit109, "%.4f Ohms", pdn::TargetImpedance(volts, rippleShare, amps, transientShare));

    // The permittivity is shared with the other calculators. One below 1 is reset and the
    // whole calculator solved again with it; this run goes on with what that run left.
    form_.SubstrateEr = number(form_.Edit7);
    if (form_.SubstrateEr < 1) {
        form_.App().ShowMessage("Minimum dielectric constant value can't be less than 1");
        form_.Edit7.SetText("1");
        form_.Button1Click();
    }
    const double area = number(p.Edit228);
    const double distance = number(p.Edit229);
    const double picofarads = metric ? pdn::PlaneCapacitance(form_.SubstrateEr, area * 0.00155, distance / 25.4)
                                     : pdn::PlaneCapacitance(form_.SubstrateEr, area, distance / 1000);
    app::OutValue(form_, p.Edit230, "%.2f pF", picofarads);

    if (!p.CheckBox4.Checked())
        app::OutValue(form_, p.Edit235, "%.4f Ohms", pdn::PlaneReactance(number(p.Edit234), picofarads));
}

}  // namespace calc::utility
