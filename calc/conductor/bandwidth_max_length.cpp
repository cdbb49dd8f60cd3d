#include "calc/conductor/bandwidth_max_length.h"

#include <algorithm>
#include <iterator>

#include "app/main_window.h"
#include "app/outputs.h"
#include "calc/conductor/bandwidth_formulas.h"
#include "platform/application.h"
#include "platform/checked_math.h"

namespace calc::conductor {

namespace {

constexpr const char* kErBelowOne = "Minimum dielectric constant value can't be less than 1";

constexpr int kRisetime = 0, kFrequency = 1;  // " Input Method "
constexpr int kStripline = 1;                 // RadioGroup3 on this tab
constexpr int kMhz = 1;                       // " f Units "

// " f Units " items: the unit box's text and place, and MHz per unit.
struct FrequencyUnit {
    const char* text;
    int left, width;
    double mhz;
};
constexpr FrequencyUnit kFrequencyUnits[] = {
    {"GHz", 131, 42, 1000},
    {"MHz", 131, 42, 1},
    {"KHz", 134, 42, 0.001},
    {"Hz", 146, 28, 0.000001},
};

template <class Table>
const bandwidth::Fraction& At(const Table& table, int position) {
    return table[std::clamp(position, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace

struct BandwidthMaxLength::Panel {
    explicit Panel(const plat::Form& f)
        : RadioGroup12(f.Get<plat::RadioGroup>("RadioGroup12")),
          RadioGroup20(f.Get<plat::RadioGroup>("RadioGroup20")),
          Label30(f.Get<plat::Label>("Label30")),
          Edit19(f.Get<plat::Edit>("Edit19")),
          Edit279(f.Get<plat::Edit>("Edit279")),
          GroupBox41(f.Get<plat::Container>("GroupBox41")),
          Edit22(f.Get<plat::Edit>("Edit22")),
          Edit43(f.Get<plat::Edit>("Edit43")),
          TrackBar2(f.Get<plat::TrackBar>("TrackBar2")),
          Edit44(f.Get<plat::Edit>("Edit44")),
          Edit24(f.Get<plat::Edit>("Edit24")),
          Edit23(f.Get<plat::Edit>("Edit23")),
          TrackBar3(f.Get<plat::TrackBar>("TrackBar3")),
          Edit47(f.Get<plat::Edit>("Edit47")),
          Edit45(f.Get<plat::Edit>("Edit45")) {}

    plat::RadioGroup& RadioGroup12;  // " Input Method "
    plat::RadioGroup& RadioGroup20;  // " f Units "
    plat::Label& Label30;            // caption of the input
    plat::Edit& Edit19;              // rise time in ns, or frequency
    plat::Edit& Edit279;             // its unit
    // IPC-2251 method: bandwidth, propagation speed, rise-distance fraction, max length.
    plat::Container& GroupBox41;
    plat::Edit& Edit22;
    plat::Edit& Edit43;
    plat::TrackBar& TrackBar2;
    plat::Edit& Edit44;
    plat::Edit& Edit24;
    // Frequency domain method: wavelength, wavelength fraction, max length.
    plat::Edit& Edit23;
    plat::TrackBar& TrackBar3;
    plat::Edit& Edit47;
    plat::Edit& Edit45;
};

BandwidthMaxLength::BandwidthMaxLength(app::TForm1& form) : form_(form) {
    form.RegisterHandler("RadioGroup12Click", this, &BandwidthMaxLength::RadioGroup12Click);
    form.RegisterHandler("RadioGroup20Click", this, &BandwidthMaxLength::RadioGroup20Click);
    form.RegisterHandler("TrackBar2Change", this, &BandwidthMaxLength::TrackBar2Change);
    form.RegisterHandler("TrackBar3Change", this, &BandwidthMaxLength::TrackBar3Change);
}

BandwidthMaxLength::~BandwidthMaxLength() = default;

void BandwidthMaxLength::Attach() {
    ui_ = std::make_unique<Panel>(form_);
    // The setup step leaves the input method, the bars and the input as they are; the
    // layer switch on this tab only solves; the unit switch converts nothing here.
    form_.calculators[kBandwidthIndex].solve = [this] { SolveBandwidthMaxLength(); };
}

void BandwidthMaxLength::RadioGroup12Click() {
    Panel& ui = *ui_;
    const int method = ui.RadioGroup12.ItemIndex();
    if (method == kRisetime) {
        ui.Edit19.SetText("1");
        ui.RadioGroup20.visible = false;
        ui.Label30.caption = "Signal Risetime";
        ui.Edit279.SetText("ns");
        ui.Edit279.width = 28, ui.Edit279.left = 146;
        ui.GroupBox41.visible = true;
        form_.RadioGroup3.enabled = true;
        ui.Edit19.hint = "Enter the signal risetime.";
    }
    if (method == kFrequency) {
        ui.Edit19.SetText("100");
        ui.RadioGroup20.visible = true;
        ui.RadioGroup20.SetItemIndex(kMhz);  // runs its handler when the unit changes
        ui.Label30.caption = "Frequency";
        ui.Edit279.SetText("MHz");
        ui.Edit279.width = 42, ui.Edit279.left = 132;
        ui.GroupBox41.visible = false;
        form_.RadioGroup3.enabled = false;
        ui.Edit19.hint = "Enter the signal frequency.";
    }
    form_.Button1Click();
}

// The number in Edit19 stays; the next run reads it in the new unit.
void BandwidthMaxLength::RadioGroup20Click() {
    const int item = ui_->RadioGroup20.ItemIndex();
    if (item >= 0 && item < static_cast<int>(std::size(kFrequencyUnits))) {
        const FrequencyUnit& unit = kFrequencyUnits[item];
        ui_->Edit279.SetText(unit.text);
        ui_->Edit279.left = unit.left, ui_->Edit279.width = unit.width;
    }
    form_.Button1Click();
}

void BandwidthMaxLength::TrackBar2Change() {
    const bandwidth::Fraction& fraction = At(bandwidth::kRiseDistanceFractions, ui_->TrackBar2.Position());
    ui_->Edit44.SetText(form_.DecimalComma() ? fraction.commaText : fraction.text);
    form_.Button1Click();
}

void BandwidthMaxLength::TrackBar3Change() {
    ui_->Edit47.SetText(At(bandwidth::kWavelengthFractions, ui_->TrackBar3.Position()).text);
    form_.Button1Click();
}

void BandwidthMaxLength::SolveBandwidthMaxLength() {
    const int units = form_.RadioGroup6.ItemIndex();
    if (units != 0 && units != 1) return;
    const int method = ui_->RadioGroup12.ItemIndex();
    if (method == kRisetime) SolveRisetime(units == 1);
    if (method == kFrequency) SolveFrequency(units == 1);
}

// Outputs are written in the order Edit22, Edit23, Edit24, Edit43, Edit45, so a fault
// part-way leaves the earlier ones new and the later ones as they were.
void BandwidthMaxLength::SolveRisetime(bool metric) {
    app::TForm1& f = form_;
    Panel& ui = *ui_;
    using namespace bandwidth;
    const double kSr = At(kRiseDistanceFractions, ui.TrackBar2.Position()).k;
    const double kLambda = At(kWavelengthFractions, ui.TrackBar3.Position()).k;
    const char* const lengthFormat = metric ? "%.5f cm" : "%.5f Inches";

    const double tr = app::Number(f, ui.Edit19);
    f.SubstrateEr = app::Number(f, f.Edit7);
    if (f.SubstrateEr < 1) {
        f.App().ShowMessage(kErBelowOne);
        f.Edit7.SetText("1");
        {
            plat::math::FloatFlagsSaver keepThisRunsFlags;
            f.Button1Click();  // reads the 1 into SubstrateEr
        }
        f.SubstrateEr = 1;
    }
    const double er = f.SubstrateEr;

    const double bw = Bandwidth(tr);
    app::OutValue(f, ui.Edit22, "%.5f MHz", bw);
    double lambda = WavelengthCm(bw);
    if (!metric) lambda = lambda / kCmPerInch;
    app::OutValue(f, ui.Edit23, lengthFormat, lambda);
    const double sr = RiseDistance(tr, er, f.RadioGroup3.ItemIndex() == kStripline);
    app::OutValue(f, ui.Edit24, lengthFormat, metric ? MaxLengthCm(sr, kSr) : MaxLengthInches(sr, kSr));
    app::OutValue(f, ui.Edit43, "%.3f m/s", PropagationSpeed(er));
    app::OutValue(f, ui.Edit45, lengthFormat, lambda * kLambda);
}

// The IPC-2251 group is hidden in this mode and keeps its texts.
void BandwidthMaxLength::SolveFrequency(bool metric) {
    app::TForm1& f = form_;
    Panel& ui = *ui_;
    using namespace bandwidth;
    const double kLambda = At(kWavelengthFractions, ui.TrackBar3.Position()).k;
    const char* const lengthFormat = metric ? "%.5f cm" : "%.5f Inches";

    const int unit = std::clamp(ui.RadioGroup20.ItemIndex(), 0, static_cast<int>(std::size(kFrequencyUnits)) - 1);
    const double mhz = app::Number(f, ui.Edit19) * kFrequencyUnits[unit].mhz;
    double lambda = WavelengthCm(mhz);
    if (!metric) lambda = lambda / kCmPerInch;
    app::OutValue(f, ui.Edit23, lengthFormat, lambda);
    app::OutValue(f, ui.Edit45, lengthFormat, lambda * kLambda);
}

}  // namespace calc::conductor
