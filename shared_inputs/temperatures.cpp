// The shared temperature inputs, read by Solve before every solve routine.
#include <algorithm>
#include <string>

#include "app/main_window.h"
#include "platform/application.h"
#include "platform/text_number.h"
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"

namespace app {

namespace {

constexpr int kConductorTab = 2, kViaTab = 17;

// Truncates toward zero after clamping to the bar, so that no value is out of an int's range.
void ShowOnBar(plat::ProgressBar& bar, double value) {
    bar.SetPosition(static_cast<int>(std::clamp(value, static_cast<double>(bar.min), static_cast<double>(bar.max))));
}

}  // namespace

void TForm1::UpdateTempRise() {
    TempRise = plat::StrToFloat(Edit1.Text(), DecimalSeparator());
    if (TempRise > 200) {
        App().ShowMessage("Maximum temperature rise can't be greater than 200C");
        Edit1.SetText("200");
        TempRise = 200;
    }
    if (TempRise <= 0) {
        App().ShowMessage("Minimum temperature rise can't be less than 0C");
        Edit1.SetText("1");
        TempRise = 1;
    }
    ShowOnBar(Get<plat::ProgressBar>("ProgressBar1"), TempRise);
    // A difference of temperatures: no offset.
    Label2.caption = Fixup(plat::Format("%0.1f", {TempRise * 1.8}));
}

void TForm1::UpdateAmbientTemp() {
    AmbientTemp = plat::StrToFloat(Edit2.Text(), DecimalSeparator());
    if (AmbientTemp > 200) {
        App().ShowMessage("Maximum ambient temperature can't be greater than 200C");
        Edit2.SetText("200");
        AmbientTemp = 200;
    }
    // The bar is set before the minimum check; it clamps a value below its range itself.
    ShowOnBar(Get<plat::ProgressBar>("ProgressBar2"), AmbientTemp);
    if (AmbientTemp < -80) {
        App().ShowMessage("Minimum ambient temperature can't be less than -80C");
        Edit2.SetText("-80");
        AmbientTemp = -80;
    }
    Label4.caption = Fixup(plat::Format("%0.1f", {AmbientTemp * 1.8 + 32}));
}

void TForm1::UpdateConductorTemp() {
    ConductorTemp = AmbientTemp + TempRise;
    const std::string celsius = plat::Format("%0.1f", {ConductorTemp});
    const std::string fahrenheit = plat::Format("%0.1f", {ConductorTemp * 1.8 + 32});
    const int tab = TabControl1.TabIndex();
    if (tab == kConductorTab || tab == kViaTab) {
        Label27.caption = Fixup(celsius);
        Label28.caption = Fixup(fahrenheit);
    } else {
        Label27.caption = Label28.caption = "N/A";
    }
}

}  // namespace app

namespace shared_inputs {

namespace {

// Leaving a field refreshes its own value and labels only; Enter and the spin buttons solve.
void Edit1Exit(app::TForm1& f) { f.UpdateTempRise(); }
void Edit2Exit(app::TForm1& f) { f.UpdateAmbientTemp(); }

}  // namespace

void RegisterTemperatureHandlers(app::TForm1& f) {
    On(f, "Edit1Exit", Edit1Exit);
    On(f, "Edit2Exit", Edit2Exit);
    On(f, "UpDown2Exit", Edit2Exit);
}

}  // namespace shared_inputs
