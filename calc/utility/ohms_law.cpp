#include "calc/utility/ohms_law.h"

#include <iterator>

#include "app/main_window.h"
#include "app/outputs.h"
#include "calc/utility/ohms_law_formulas.h"
#include "calc/utility/ohms_law_panel.h"
#include "platform/text_number.h"

namespace calc::utility {

namespace {

std::vector<plat::Control*> Controls(const plat::Form& f, std::initializer_list<const char*> names) {
    std::vector<plat::Control*> out;
    for (const char* name : names) out.push_back(&f.Get<plat::Control>(name));
    return out;
}

template <class T, size_t N>
std::array<T*, N> Each(const plat::Form& f, const std::array<const char*, N>& names) {
    std::array<T*, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = &f.Get<T>(names[i]);
    return out;
}

// What RadioGroup13Click does for each solve-for item.
struct SolveForRow {
    const char *first, *second, *result;  // captions and unit words of Edit245, Edit246, Edit244
    int resultUnitLeft;                   // left of Edit249 (those of Edit248 and Edit247 stay 486)
    const char *firstHint, *secondHint, *resultHint;
};

constexpr SolveForRow kSolveFor[] = {
    {"Amps", "Ohms", "Volts", 492, "Enter the amperage.", "Enter the resistance.",
     "Calculated voltage based on inputs."},
    {"Volts", "Ohms", "Amps", 486, "Enter the voltage.", "Enter the resistance.",
     "Calculated amperage based on inputs."},
    {"Volts", "Amps", "Ohms", 486, "Enter the voltage.", "Enter the amperage.",
     "Calculated resistance based on inputs."},
};
constexpr int kInputUnitLeft = 486;

using app::Out;

}  // namespace

OhmsLaw::ResistorNetwork::ResistorNetwork(const plat::Form& f, const char* countGroup, const char* voltageField,
                                          std::array<const char*, 4> resistorFields,
                                          std::array<const char*, 4> firstResultFields,
                                          std::array<const char*, 4> firstUnitBoxes,
                                          std::array<const char*, 4> powerFields,
                                          std::initializer_list<const char*> row3,
                                          std::initializer_list<const char*> row4)
    : count(f.Get<plat::RadioGroup>(countGroup)),
      voltage(f.Get<plat::Edit>(voltageField)),
      resistors(Each<plat::Edit>(f, resistorFields)),
      firstResults(Each<plat::Edit>(f, firstResultFields)),
      firstUnits(Each<plat::Edit>(f, firstUnitBoxes)),
      powers(Each<plat::Edit>(f, powerFields)),
      optionalRows{Controls(f, row3), Controls(f, row4)} {}

OhmsLaw::Network::Network(const plat::Form& f, const char* countGroup, const char* unitGroup,
                          std::array<const char*, 4> valueFields, std::array<const char*, 5> boxes,
                          const char* totalField, std::initializer_list<const char*> row3,
                          std::initializer_list<const char*> row4, bool isReciprocal, const char* totalTitle)
    : count(f.Get<plat::RadioGroup>(countGroup)),
      units(f.Get<plat::RadioGroup>(unitGroup)),
      values(Each<plat::Edit>(f, valueFields)),
      unitBoxes(Each<plat::Edit>(f, boxes)),
      total(f.Get<plat::Edit>(totalField)),
      optionalRows{Controls(f, row3), Controls(f, row4)},
      reciprocal(isReciprocal),
      title(totalTitle) {}

OhmsLaw::Panel::Panel(const plat::Form& f)
    : RadioGroup13(f.Get<plat::RadioGroup>("RadioGroup13")),
      Edit245(f.Get<plat::Edit>("Edit245")),
      Edit246(f.Get<plat::Edit>("Edit246")),
      Edit244(f.Get<plat::Edit>("Edit244")),
      Edit250(f.Get<plat::Edit>("Edit250")),
      Label307(f.Get<plat::Label>("Label307")),
      Label308(f.Get<plat::Label>("Label308")),
      Label306(f.Get<plat::Label>("Label306")),
      Edit248(f.Get<plat::Edit>("Edit248")),
      Edit247(f.Get<plat::Edit>("Edit247")),
      Edit249(f.Get<plat::Edit>("Edit249")),
      TabControl3(f.Get<plat::TabControl>("TabControl3")),
      subTabPanels(Each<plat::Control>(f, std::array<const char*, 9>{"Panel17", "Panel15", "Panel22", "Panel20",
                                                                       "Panel21", "Panel25", "Panel27", "Panel29",
                                                                       "Panel31"})),
      Edit236(f.Get<plat::Edit>("Edit236")),
      Edit238(f.Get<plat::Edit>("Edit238")),
      Edit239(f.Get<plat::Edit>("Edit239")),
      Edit237(f.Get<plat::Edit>("Edit237")),
      Edit299(f.Get<plat::Edit>("Edit299")),
      Label305(f.Get<plat::Label>("Label305")),
      Label303(f.Get<plat::Label>("Label303")),
      Edit243(f.Get<plat::Edit>("Edit243")),
      Edit240(f.Get<plat::Edit>("Edit240")),
      CheckBox6(f.Get<plat::CheckBox>("CheckBox6")),
      series(f, "RadioGroup16", "Edit252", {"Edit253", "Edit254", "Edit255", "Edit256"},
             {"Edit262", "Edit263", "Edit264", "Edit265"}, {"Edit266", "Edit267", "Edit268", "Edit269"},
             {"Edit301", "Edit302", "Edit303", "Edit304"},
             {"Label313", "Edit255", "Edit258", "Label317", "Edit264", "Edit268", "Edit303", "Edit307"},
             {"Label314", "Edit256", "Edit257", "Label318", "Edit265", "Edit269", "Edit304", "Edit308"}),
      parallel(f, "RadioGroup23", "Edit309", {"Edit310", "Edit311", "Edit312", "Edit313"},
               {"Edit319", "Edit320", "Edit321", "Edit322"}, {"Edit323", "Edit324", "Edit325", "Edit326"},
               {"Edit327", "Edit328", "Edit329", "Edit330"},
               {"Label343", "Edit312", "Edit315", "Label347", "Edit321", "Edit325", "Edit329", "Edit333"},
               {"Label344", "Edit313", "Edit314", "Label348", "Edit322", "Edit326", "Edit330", "Edit334"}),
      pi{f.Get<plat::Edit>("Edit288"), f.Get<plat::Edit>("Edit281"), f.Get<plat::Edit>("Edit282"),
         f.Get<plat::Edit>("Edit283"), f.Get<plat::Edit>("Edit284"), f.Get<plat::Edit>("Edit285")},
      t{f.Get<plat::Edit>("Edit290"), f.Get<plat::Edit>("Edit292"), f.Get<plat::Edit>("Edit294"),
        f.Get<plat::Edit>("Edit295"), f.Get<plat::Edit>("Edit296"), f.Get<plat::Edit>("Edit297")},
      networks{{
          Network(f, "RadioGroup25", "RadioGroup26", {"Edit346", "Edit347", "Edit348", "Edit349"},
                  {"Edit353", "Edit352", "Edit351", "Edit350", "Edit355"}, "Edit354",
                  {"Label286", "Edit348", "Edit351"}, {"Label297", "Edit349", "Edit350"}, true,
                  "Total Capacitance"),
          Network(f, "RadioGroup27", "RadioGroup28", {"Edit356", "Edit357", "Edit358", "Edit359"},
                  {"Edit363", "Edit362", "Edit361", "Edit360", "Edit365"}, "Edit364",
                  {"Label366", "Edit358", "Edit361"}, {"Label367", "Edit359", "Edit360"}, false,
                  "Total Capacitance"),
          Network(f, "RadioGroup29", "RadioGroup30", {"Edit366", "Edit367", "Edit368", "Edit369"},
                  {"Edit373", "Edit372", "Edit371", "Edit370", "Edit375"}, "Edit374",
                  {"Label371", "Edit368", "Edit371"}, {"Label372", "Edit369", "Edit370"}, false,
                  "Total Inductance"),
          Network(f, "RadioGroup31", "RadioGroup32", {"Edit376", "Edit377", "Edit378", "Edit379"},
                  {"Edit383", "Edit382", "Edit381", "Edit380", "Edit385"}, "Edit384",
                  {"Label376", "Edit378", "Edit381"}, {"Label377", "Edit379", "Edit380"}, true,
                  "Total Inductance"),
      }} {}

OhmsLaw::OhmsLaw(app::TForm1& form) : form_(form) {
    auto on = [this](const char* name, void (OhmsLaw::*handler)()) { form_.RegisterHandler(name, this, handler); };
    on("TabControl3Change", &OhmsLaw::TabControl3Change);
    on("RadioGroup13Click", &OhmsLaw::RadioGroup13Click);
    on("CheckBox6Click", &OhmsLaw::CheckBox6Click);
    on("RadioGroup16Click", &OhmsLaw::RadioGroup16Click);
    on("RadioGroup23Click", &OhmsLaw::RadioGroup23Click);
    on("RadioGroup25Click", &OhmsLaw::RadioGroup25Click);
    on("RadioGroup27Click", &OhmsLaw::RadioGroup27Click);
    on("RadioGroup29Click", &OhmsLaw::RadioGroup29Click);
    on("RadioGroup31Click", &OhmsLaw::RadioGroup31Click);
    on("RadioGroup26Click", &OhmsLaw::RadioGroup26Click);
    on("RadioGroup28Click", &OhmsLaw::RadioGroup28Click);
    on("RadioGroup30Click", &OhmsLaw::RadioGroup30Click);
    on("RadioGroup32Click", &OhmsLaw::RadioGroup32Click);
}

OhmsLaw::~OhmsLaw() = default;

void OhmsLaw::Attach() {
    ui_ = std::make_unique<Panel>(form_);
    app::CalculatorHooks& hooks = form_.calculators[kOhmsLawIndex];
    hooks.setupTexts = [this] { SetupTexts(); };
    hooks.solve = [this] { SolveOhmsLaw(); };
}

// What the setup step does beyond the shape every calculator shares. The panel's own
// state (sub-tab, choices, texts) stays as it was between visits.
void OhmsLaw::SetupTexts() { plat::SetEnabled(true, {&form_.Label55, &form_.Label56}); }

double OhmsLaw::Read(const plat::Edit& field) const {
    return plat::StrToFloat(field.Text(), form_.DecimalSeparator());
}

std::string OhmsLaw::Shown(const char* format, double value) const {
    return form_.Fixup(plat::Format(format, {value}));
}

void OhmsLaw::TabControl3Change() {
    Panel& ui = *ui_;
    app::TForm1& f = form_;
    const int tab = ui.TabControl3.TabIndex();
    for (int k = 0; k < static_cast<int>(ui.subTabPanels.size()); ++k) ui.subTabPanels[k]->visible = k == tab;
    if (tab >= kLedBias && tab <= kTPad) f.Label55.caption = "Total Resistance";
    if (tab == kCSeries || tab == kCParallel) f.Label55.caption = "Total Capacitance";
    if (tab == kLSeries || tab == kLParallel) f.Label55.caption = "Total Inductance";
    f.Label320.caption = tab == kRSeries ? seriesCurrentText_ : "N/A";
    if (tab == kTPad) f.Label56.caption = "N/A";
    f.Button1Click();
}

void OhmsLaw::RadioGroup13Click() {
    Panel& ui = *ui_;
    const int item = ui.RadioGroup13.ItemIndex();
    if (item >= 0 && item < static_cast<int>(std::size(kSolveFor))) {
        const SolveForRow& row = kSolveFor[item];
        ui.Label307.caption = row.first;
        ui.Edit248.SetText(row.first);
        ui.Label308.caption = row.second;
        ui.Edit247.SetText(row.second);
        ui.Label306.caption = row.result;
        ui.Edit249.SetText(row.result);
        ui.Edit248.left = ui.Edit247.left = kInputUnitLeft;
        ui.Edit249.left = row.resultUnitLeft;
        ui.Edit245.hint = row.firstHint;
        ui.Edit246.hint = row.secondHint;
        ui.Edit244.hint = row.resultHint;
    }
    form_.Button1Click();
}

// The E-I-R step first, then the section of the selected sub-tab; each section reads the
// sub-tab afresh. A failure (a text that is not a number, a floating-point fault) leaves
// the routine at once, so a failing E-I-R step updates no sub-tab result.
void OhmsLaw::SolveOhmsLaw() {
    const plat::TabControl& tabs = ui_->TabControl3;
    EirStep();
    if (tabs.TabIndex() == kLedBias) LedBiasSection();
    if (tabs.TabIndex() == kRSeries) ResistorSection(ui_->series, false);
    if (tabs.TabIndex() == kRParallel) ResistorSection(ui_->parallel, true);
    if (tabs.TabIndex() == kPiPad) PadSection(true);
    if (tabs.TabIndex() == kTPad) PadSection(false);
    for (int tab = kCSeries; tab <= kLParallel; ++tab)
        if (tabs.TabIndex() == tab) NetworkSection(ui_->networks[tab - kCSeries]);
}

void OhmsLaw::EirStep() {
    Panel& ui = *ui_;
    app::TForm1& f = form_;
    // The step is tied to both values of the decimal-comma flag; with any other text it
    // leaves its results and the Information panel as they are.
    if (f.Label165.caption != "0" && f.Label165.caption != "1") return;
    Out(f.Label55, "Total Resistance");
    Out(f.Label56, "N/A");
    double volts = 0, amps = 0;
    switch (ui.RadioGroup13.ItemIndex()) {
        case 0: {
            amps = Read(ui.Edit245);
            const double ohms = Read(ui.Edit246);
            volts = Volts(amps, ohms);
            Out(ui.Edit244, Shown("%.4f", volts));
            break;
        }
        case 1: {
            volts = Read(ui.Edit245);
            const double ohms = Read(ui.Edit246);
            amps = Amps(volts, ohms);
            Out(ui.Edit244, Shown("%.4f", amps));
            break;
        }
        case 2: {
            volts = Read(ui.Edit245);
            amps = Read(ui.Edit246);
            Out(ui.Edit244, Shown("%.4f", Ohms(volts, amps)));
            break;
        }
        default: return;  // no choice selected: nothing to solve for
    }
    Out(ui.Edit250, Shown("%.4f", Watts(volts, amps)));
}

}  // namespace calc::utility
