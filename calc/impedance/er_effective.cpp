#include "calc/impedance/er_effective.h"

#include <cmath>
#include <string>

#include "app/main_window.h"
#include "app/outputs.h"
#include "calc/impedance/copper_rule.h"
#include "calc/impedance/microstrip_model.h"
#include "calc/utility/wavelength_calculator.h"
#include "platform/application.h"
#include "platform/checked_math.h"
#include "platform/exceptions.h"
#include "platform/text_number.h"
#include "shared_inputs/unit_contributions.h"

namespace calc::impedance {

namespace {

constexpr int kWavelengthIndex = 18;

}  // namespace

struct ErEffective::Panel {
    explicit Panel(const plat::Form& f)
        : Edit25(f.Get<plat::Edit>("Edit25")),
          Edit46(f.Get<plat::Edit>("Edit46")),
          Edit224(f.Get<plat::Edit>("Edit224")),
          Edit221(f.Get<plat::Edit>("Edit221")),
          Edit103(f.Get<plat::Edit>("Edit103")),
          Edit150(f.Get<plat::Edit>("Edit150")) {}

    // Width, height, frequency (MHz); the effective permittivity.
    plat::Edit &Edit25, &Edit46, &Edit224, &Edit221;
    // The Wavelength Calculator's period-or-frequency and Er Eff fields.
    plat::Edit &Edit103, &Edit150;
};

ErEffective::ErEffective(app::TForm1& form, utility::WavelengthCalculator& wavelength)
    : form_(form), wavelength_(wavelength) {
    form.RegisterHandler("Button5Click", this, &ErEffective::Button5Click);
    form.RegisterHandler("Button4Click", this, &ErEffective::Button4Click);
}

ErEffective::~ErEffective() = default;

void ErEffective::Attach() {
    ui_ = std::make_unique<Panel>(form_);
    form_.calculators[kErEffectiveIndex].solve = [this] { SolveErEffective(); };

    using shared_inputs::ConvertedField;
    using shared_inputs::UnitBox;
    shared_inputs::UnitContributions& units = form_.unitContributions;
    units.Add(UnitBox{.control = "Edit222", .imperial = "mils", .metric = "mm"});
    units.Add(UnitBox{.control = "Edit223", .imperial = "mils", .metric = "mm"});
    units.Add(ConvertedField{.field = "Edit25", .place = 390});
    units.Add(ConvertedField{.field = "Edit46", .place = 400});
}

void ErEffective::SolveErEffective() {
    Panel& p = *ui_;
    app::TForm1& f = form_;
    using shared_inputs::UnitSystem;
    const int item = f.RadioGroup6.ItemIndex();
    if (item != 0 && item != 1) return;
    const UnitSystem units = item == 0 ? UnitSystem::Imperial : UnitSystem::Metric;

    copper_ = shared_inputs::CopperThicknessStep(f, units, copper_);
    copper_.total = TotalCopperThickness(copper_, CopperRule::BasePlusPlating);
    app::Out(f.Label56, shared_inputs::TotalCopperText(copper_.total, units, f.DecimalComma()));
    app::Out(f.Label110, "N/A");
    app::Out(f.Label285, "N/A");
    plat::SetEnabled(false, {&f.Edit227, &f.UpDown6});

    const double w = app::Number(f, p.Edit25);
    f.SubstrateEr = app::Number(f, f.Edit7);
    if (f.SubstrateEr <= 1) {
        f.App().ShowMessage("Minimum Er value can't be less than or equal to 1");
        f.Edit7.SetText(f.DecimalComma() ? "1,001" : "1.001");
        // Computed with the reset value, so the result belongs to the texts on screen.
        f.SubstrateEr = app::Number(f, f.Edit7);
    }
    const double h = app::Number(f, p.Edit46);
    const double freqMHz = app::Number(f, p.Edit224);

    const MicrostripResult r = MicrostripModel(MicrostripLineFrom(units, w, h, copper_.total, f.SubstrateEr, freqMHz));
    const std::string text = plat::Format("%.4f", {r.erEff});
    plat::math::CheckFloatFaults();
    // Written only under a known decimal convention, with every "." turned to ",".
    if (f.Label165.caption == "0") app::Out(p.Edit221, text);
    else if (f.Label165.caption == "1") app::Out(p.Edit221, plat::ReplaceAll(text, ".", ","));
}

void ErEffective::Button5Click() {
    Panel& p = *ui_;
    // A result a math error left as NaN or infinite is refused as the Wavelength panel's
    // Solve would refuse it, before anything there is changed.
    app::Number(form_, p.Edit221);
    // The frequency field here is MHz, so the Wavelength panel reads it as MHz.
    wavelength_.ShowFrequencyInMHz();
    p.Edit103.SetText(p.Edit224.Text());
    p.Edit150.SetText(p.Edit221.Text());
    form_.RunSetupStep(kWavelengthIndex);
}

void ErEffective::Button4Click() {
    Panel& p = *ui_;
    // Whatever the Wavelength panel's method and unit, this field takes MHz. A text that
    // gives no frequency is reported as Solve would and nothing is copied.
    std::string mhz;
    try {
        plat::math::ClearFloatFaults();
        const double frequency = wavelength_.InputFrequencyMHz();
        plat::math::CheckFloatFaults();
        if (!std::isfinite(frequency)) throw plat::Overflow();
        mhz = plat::FloatToStr(frequency, form_.DecimalSeparator());
    } catch (const plat::Exception& e) {
        form_.App().ShowException(e.message());
        return;
    }
    p.Edit224.SetText(mhz);
    form_.RunSetupStep(kErEffectiveIndex);
}

}  // namespace calc::impedance
