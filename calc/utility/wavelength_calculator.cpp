#include "calc/utility/wavelength_calculator.h"

#include "app/main_window.h"
#include "app/outputs.h"
#include "calc/utility/wavelength_formulas.h"
#include "platform/application.h"
#include "platform/exceptions.h"

namespace calc::utility {

struct WavelengthCalculator::Panel {
    explicit Panel(const plat::Form& f)
        : Edit103(f.Get<plat::Edit>("Edit103")),
          Edit280(f.Get<plat::Edit>("Edit280")),
          Label220(f.Get<plat::Label>("Label220")),
          Edit150(f.Get<plat::Edit>("Edit150")),
          RadioGroup22(f.Get<plat::RadioGroup>("RadioGroup22")),
          RadioGroup21(f.Get<plat::RadioGroup>("RadioGroup21")),
          TrackBar4(f.Get<plat::TrackBar>("TrackBar4")),
          Label222(f.Get<plat::Label>("Label222")),
          Edit104(f.Get<plat::Edit>("Edit104")) {}

    // The period or frequency with its unit box and title; Er Eff.
    plat::Edit &Edit103, &Edit280;
    plat::Label& Label220;
    plat::Edit& Edit150;
    // Input method and unit; the fraction of a wavelength with its caption.
    plat::RadioGroup &RadioGroup22, &RadioGroup21;
    plat::TrackBar& TrackBar4;
    plat::Label& Label222;
    plat::Edit& Edit104;  // the wavelength
};

WavelengthCalculator::WavelengthCalculator(app::TForm1& form) : form_(form) {
    form.RegisterHandler("TrackBar4Change", this, &WavelengthCalculator::TrackBar4Change);
    form.RegisterHandler("RadioGroup22Click", this, &WavelengthCalculator::RadioGroup22Click);
    form.RegisterHandler("RadioGroup21Click", this, &WavelengthCalculator::RadioGroup21Click);
}

WavelengthCalculator::~WavelengthCalculator() = default;

void WavelengthCalculator::Attach() {
    ui_ = std::make_unique<Panel>(form_);
    form_.calculators[kWavelengthIndex].solve = [this] { SolveWavelength(); };
}

void WavelengthCalculator::SolveUnlessQuiet() {
    if (!quiet_) form_.Button1Click();
}

// Each run of Solve computes the same wavelength; the caption is written around them
// as it always has been.
void WavelengthCalculator::TrackBar4Change() {
    Panel& p = *ui_;
    const int position = p.TrackBar4.Position();
    auto caption = [&](int from, int to) {
        if (position >= from && position <= to) p.Label222.caption = wavelength::kDivides[position].caption;
    };
    caption(0, 4);
    form_.Button1Click();
    caption(5, 5);
    form_.Button1Click();
    caption(6, 6);
    form_.Button1Click();
    caption(7, 8);
    form_.Button1Click();
}

void WavelengthCalculator::RadioGroup22Click() {
    Panel& p = *ui_;
    // Each selection that changes the unit's item runs its handler; the one after the
    // items are replaced always does.
    if (p.RadioGroup22.ItemIndex() == 0) {
        p.Label220.caption = "Period";
        p.RadioGroup21.SetItemIndex(0);
        p.RadioGroup21.SetItems({"ns", "ps"});
        p.RadioGroup21.SetItemIndex(0);
        p.Edit280.width = 23, p.Edit280.left = 138;
        p.RadioGroup21.hint = "Select units for time.";
        p.Edit103.hint = "Enter the signal period.";
    } else if (p.RadioGroup22.ItemIndex() == 1) {
        p.Label220.caption = "Frequency";
        p.RadioGroup21.SetItemIndex(1);
        p.RadioGroup21.SetItems({"GHz", "MHz", "KHz", "Hz"});
        p.RadioGroup21.SetItemIndex(1);
        p.Edit280.width = 42, p.Edit280.left = 122;
        p.RadioGroup21.hint = "Select units for frequency.";
        p.Edit103.hint = "Enter the signal frequency.";
    }
    SolveUnlessQuiet();
}

void WavelengthCalculator::RadioGroup21Click() {
    Panel& p = *ui_;
    if (const auto* unit = wavelength::FindInputUnit(p.RadioGroup22.ItemIndex(), p.RadioGroup21.ItemIndex())) {
        p.Edit280.SetText(unit->text);
        p.Edit280.left = unit->left, p.Edit280.width = unit->width;
    }
    SolveUnlessQuiet();
}

void WavelengthCalculator::ShowFrequencyInMHz() {
    Panel& p = *ui_;
    struct Quiet {
        bool& flag;
        explicit Quiet(bool& f) : flag(f) { flag = true; }
        ~Quiet() { flag = false; }
    } quiet(quiet_);
    p.RadioGroup22.SetItemIndex(1);
    p.RadioGroup21.SetItemIndex(1);
}

double WavelengthCalculator::InputFrequencyMHz() const {
    const Panel& p = *ui_;
    const auto* unit = wavelength::FindInputUnit(p.RadioGroup22.ItemIndex(), p.RadioGroup21.ItemIndex());
    if (!unit) throw plat::ConvertError("No unit selected");
    return unit->toMHz(app::Number(form_, p.Edit103));
}

void WavelengthCalculator::SolveWavelength() {
    Panel& p = *ui_;
    const int units = form_.RadioGroup6.ItemIndex();
    if (units != 0 && units != 1) return;
    const int position = p.TrackBar4.Position();
    const double fraction = wavelength::kDivides.at(position).factor;
    const double fMHz = InputFrequencyMHz();
    plat::math::CheckFloatFaults();  // a zero period fails here, before the other inputs are read
    form_.SubstrateEr = app::Number(form_, form_.Edit7);  // kept for the other calculators
    const double erEff = app::Number(form_, p.Edit150);
    const bool imperial = units == 0;
    app::OutValue(form_, p.Edit104, imperial ? "%.5f Inches" : "%.5f cm",
                  wavelength::Wavelength(fMHz, erEff, fraction, imperial));
}

}  // namespace calc::utility
