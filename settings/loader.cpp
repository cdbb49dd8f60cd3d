#include "settings/loader.h"

#include <optional>

#include "app/main_window.h"
#include "app/model.h"
#include "platform/settings_store.h"
#include "platform/text_number.h"
#include "settings/kept_texts.h"
#include "settings/program_options.h"

namespace settings {

namespace {

// A stored whole number, or nothing when it is missing or not a number.
std::optional<int> StoredInt(const std::string& text) {
    try {
        return plat::StrToInt(text);
    } catch (const plat::ConvertError&) {
        return std::nullopt;
    }
}

// A stored choice: its default (the value the registry script installs) when the text
// is missing, not a number or outside the choices.
int StoredChoice(const std::string& text, int count, int fallback) {
    std::optional<int> v = StoredInt(text);
    return v && *v >= 0 && *v < count ? *v : fallback;
}

// A stored number, read with the decimal mark in force or, when the locale has changed
// since it was stored, with the other one; its default when it is neither.
double StoredNumber(const std::string& text, char separator, double fallback) {
    for (char mark : {separator, separator == ',' ? '.' : ','}) {
        try {
            return plat::StrToFloat(text, mark);
        } catch (const plat::ConvertError&) {
        }
    }
    return fallback;
}

}  // namespace

TForm4::TForm4(app::Model& model)
    : plat::Form(model.App(), "Form4", "TForm4"),
      model_(model),
      registered_((RegisterHandler("FormShow", [this](plat::EventArgs&) { FormShow(); }),
                   LoadDescription("windows/Form4.txt"), true)),
      ProgressBar1(Get<plat::ProgressBar>("ProgressBar1")),
      Label3(Get<plat::Label>("Label3")) {
    (void)registered_;
}

// The settings loader. A value that is missing or unreadable (a first start before the
// keys were installed, a damaged store) takes its installed default, so start-up always
// runs to its end; "Registry Error!" still tells the user to reinstall the keys.
void TForm4::FormShow() {
    app::TForm1& f1 = model_.Form1();
    TForm6& f6 = model_.Form6();
    StartupSettings& s = startup;
    {
        plat::RegistryAccess reg(*App().Svc().settings);
        if (reg.OpenKeyReadOnly(kSettingsKey)) s.registryStatus = reg.ReadString("Registry_Status");
        reg.CloseKey();
    }
    if (s.registryStatus != "0") f1.Label301.visible = true;
    {
        plat::RegistryAccess reg(*App().Svc().settings);
        if (reg.OpenKeyReadOnly(kSettingsKey)) s.units = reg.ReadString("Units");
        s.program = reg.ReadString("Program");
        s.manualCopper = reg.ReadString("Manual_Copper_Weight");
        s.ipcVersion = reg.ReadString("IPC_Version");
        s.conductorReduction = reg.ReadString("Conductor_Reduction");
        s.derating = reg.ReadString("Derating");
        s.viaHeight = reg.ReadString("Via_Height_Enable");
        s.thViaAr = reg.ReadString("TH_Via_AR_Setting");
        s.uViaAr = reg.ReadString("UVia_AR_Setting");
        s.theme = reg.ReadString("Marvane_Theme");
        s.theme = reg.ReadString("File_Index");
    }
    ReadDecimalSeparator();

    f1.Edit3.SetText("10");
    f1.Edit4.SetText("20");
    f1.Edit5.SetText("40");
    f1.Edit6.SetText("62");
    f1.Edit9.SetText("1");
    f1.ComboBox1.Fire(plat::EventKind::Change);

    f1.RadioGroup6.SetItemIndex(StoredChoice(s.units, 2, 0));
    f1.TabControl1.SetTabIndex(StoredChoice(s.program, app::kCalculatorCount, 17));
    f1.TabControl1Change();
    f6.RadioGroup2.SetItemIndex(StoredChoice(s.derating, 3, 0));

    char separator = f1.DecimalSeparator();
    f6.Edit1.SetText(plat::FloatToStr(StoredNumber(s.thViaAr, separator, 10), separator));
    f6.Edit2.SetText(plat::FloatToStr(StoredNumber(s.uViaAr, separator, 1), separator));

    // Readable values outside the choices leave the two check boxes as they are.
    int manual = StoredInt(s.manualCopper).value_or(0);
    if (manual == 0 || manual == 1) f6.CheckBox1.SetChecked(manual == 1);
    // The version always takes one of its three choices: " Solve For " is free only
    // under the versions without modifiers.
    int ipc = StoredChoice(s.ipcVersion, 3, 0);
    f6.RadioGroup1.SetItemIndex(ipc);
    if (auto* solveFor = f1.Find("RadioGroup8")) solveFor->enabled = ipc != 0;
    int viaHeight = StoredInt(s.viaHeight).value_or(1);
    if (viaHeight == 0 || viaHeight == 1) f6.CheckBox2.SetChecked(viaHeight == 0);
}

// The decimal-comma flag: "1" for a "," separator; every other separator is taken as "."
// so that the flag always has one of its two values.
void TForm4::ReadDecimalSeparator() {
    plat::RegistryAccess reg(*App().Svc().settings);
    if (reg.OpenKey(kInternationalKey, true)) startup.decimal = reg.ReadString("sDecimal");
    reg.CloseKey();
    model_.Form1().Label165.caption = startup.decimal == "," ? "1" : "0";
}

}  // namespace settings
