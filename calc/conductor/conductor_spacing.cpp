#include "calc/conductor/conductor_spacing.h"

#include <array>

#include "app/main_window.h"
#include "app/outputs.h"
#include "calc/conductor/spacing_table.h"
#include "platform/application.h"
#include "platform/checked_math.h"
#include "platform/text_number.h"

namespace calc::conductor {

namespace {

constexpr const char* kBelow501 = "Voltage must be equal to or greater than 501V";

constexpr int kAbove500 = 9;  // " Voltage Between Conductors "
constexpr int kB3 = 2;        // " Device Type Selection "

}  // namespace

struct ConductorSpacing::Panel {
    explicit Panel(const plat::Form& f)
        : RadioGroup9(f.Get<plat::RadioGroup>("RadioGroup9")),
          RadioGroup10(f.Get<plat::RadioGroup>("RadioGroup10")),
          Label21(f.Get<plat::Label>("Label21")),
          Edit79(f.Get<plat::Edit>("Edit79")),
          Edit51(f.Get<plat::Edit>("Edit51")),
          Label168(f.Get<plat::Label>("Label168")),
          pictures{&f.Get<plat::Image>("Image38"), &f.Get<plat::Image>("Image39"), &f.Get<plat::Image>("Image39"),
                   &f.Get<plat::Image>("Image37"), &f.Get<plat::Image>("Image40"), &f.Get<plat::Image>("Image41"),
                   &f.Get<plat::Image>("Image42")} {}

    plat::RadioGroup& RadioGroup9;   // voltage range
    plat::RadioGroup& RadioGroup10;  // device type
    plat::Label& Label21;            // caption of the voltage
    plat::Edit& Edit79;              // voltage above 500 V
    plat::Edit& Edit51;              // the spacing
    plat::Label& Label168;           // "+3050m"
    // The cross-section of each device type, B1 to A7.
    std::array<plat::Image*, spacing::kTypeCount> pictures;
};

ConductorSpacing::ConductorSpacing(app::TForm1& form) : form_(form) {
    form.RegisterHandler("RadioGroup9Click", this, &ConductorSpacing::RadioGroup9Click);
    form.RegisterHandler("RadioGroup10Click", this, &ConductorSpacing::RadioGroup10Click);
}

ConductorSpacing::~ConductorSpacing() = default;

void ConductorSpacing::Attach() {
    ui_ = std::make_unique<Panel>(form_);
    // The setup step leaves both groups, the voltage and the result as they are; the unit
    // switch converts nothing here, its Solve writes the result in the other unit.
    form_.calculators[kConductorSpacingIndex].solve = [this] { SolveConductorSpacing(); };
}

void ConductorSpacing::RunSolveRoutine() {
    plat::math::ClearFloatFaults();
    SolveConductorSpacing();
    plat::math::CheckFloatFaults();
}

void ConductorSpacing::RadioGroup9Click() {
    const bool above500 = ui_->RadioGroup9.ItemIndex() == kAbove500;
    plat::SetEnabled(above500, {&ui_->Label21, &ui_->Edit79});
    RunSolveRoutine();
}

void ConductorSpacing::RadioGroup10Click() {
    const int type = ui_->RadioGroup10.ItemIndex();
    if (type >= 0 && type < spacing::kTypeCount) {
        for (plat::Image* picture : ui_->pictures) picture->visible = false;
        ui_->pictures[type]->visible = true;
        ui_->Label168.visible = type == kB3;
    }
    RunSolveRoutine();
}

// The voltage is read and checked on every run, whatever the range: a low voltage left in
// the field is reported after another range has been chosen too.
void ConductorSpacing::SolveConductorSpacing() {
    app::TForm1& f = form_;
    Panel& ui = *ui_;
    const int units = f.RadioGroup6.ItemIndex();
    if (units != 0 && units != 1) return;
    const bool metric = units == 1;

    const double volts = app::Number(f, ui.Edit79);
    if (volts < 501) {
        f.App().ShowMessage(kBelow501);
        ui.Edit79.SetText("501");
        plat::math::FloatFlagsSaver keepThisRunsFlags;
        // The nested run reads 501 and writes the result for it. Going on would write the
        // same text again, or, when that run failed, write a result the failure skips.
        f.Button1Click();
        return;
    }

    const int range = ui.RadioGroup9.ItemIndex();
    const int type = ui.RadioGroup10.ItemIndex();
    if (type < 0 || type >= spacing::kTypeCount) return;
    if (range >= 0 && range < spacing::kRangeCount) {
        const spacing::Cells& cells = metric ? spacing::kMetricCells : spacing::kImperialCells;
        app::Out(ui.Edit51, plat::CommaFixup(cells[range][type], f.DecimalComma()));
    }
    if (range == kAbove500) {
        const spacing::Above500& rule = (metric ? spacing::kMetricAbove500 : spacing::kImperialAbove500)[type];
        app::OutValue(f, ui.Edit51, metric ? "%.4f mm" : "%.4f mils", spacing::SpacingAbove500(volts, rule));
    }
}

}  // namespace calc::conductor
