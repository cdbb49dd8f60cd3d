#include "calc/utility/embedded_resistors.h"

#include <array>

#include "app/main_window.h"
#include "app/outputs.h"
#include "calc/utility/embedded_resistor_formulas.h"
#include "shared_inputs/unit_contributions.h"

namespace calc::utility {

namespace {

constexpr int kAnnular = 2;
constexpr double kMmPerInch = 25.4;
constexpr double kSquareMmPerSquareInch = 645.16;

// How the panel reads for each resistor type.
struct TypeLayout {
    const char* overlapLegend;  // nullptr: the overlap legend is hidden
    int resistorLegendTop;      // the grey "Resistor" swatch; its caption sits 8 below
    const char *lengthCaption, *widthCaption, *thicknessCaption, *resultCaption;
    const char* widthHint;
};

const std::array<TypeLayout, 3> kTypes = {{
    {"Material overlap area", 96, "Length (L)", "Width (W)", "Power", "Ohms",
     "Enter the width of the resistive material."},
    {"Soldermask overlap area", 96, "Length (L)", "Width (W)", "Power", "Ohms",
     "Enter the width of the resistive material."},
    {nullptr, 64, "Inside Diameter", "Target Resistance", "Resistor Thickness", "Outer Diameter",
     "Enter the target resistor value in ohms."},
}};

}  // namespace

struct EmbeddedResistors::Panel {
    explicit Panel(const plat::Form& f)
        : RadioGroup11(f.Get<plat::RadioGroup>("RadioGroup11")),
          Edit154(f.Get<plat::Edit>("Edit154")),
          Edit157(f.Get<plat::Edit>("Edit157")),
          Edit158(f.Get<plat::Edit>("Edit158")),
          Edit165(f.Get<plat::Edit>("Edit165")),
          Label251(f.Get<plat::Label>("Label251")),
          Label252(f.Get<plat::Label>("Label252")),
          Edit161(f.Get<plat::Edit>("Edit161")),
          Edit162(f.Get<plat::Edit>("Edit162")),
          Edit163(f.Get<plat::Edit>("Edit163")),
          Label254(f.Get<plat::Label>("Label254")),
          Label255(f.Get<plat::Label>("Label255")),
          pictures{&f.Get<plat::Image>("Image25"), &f.Get<plat::Image>("Image26"), &f.Get<plat::Image>("Image27")},
          Shape4(f.Get<plat::Shape>("Shape4")),
          Shape5(f.Get<plat::Shape>("Shape5")),
          Label248(f.Get<plat::Label>("Label248")),
          Label249(f.Get<plat::Label>("Label249")) {}

    plat::RadioGroup& RadioGroup11;  // the resistor type
    // Material per square, length or inside diameter, width or target; the width's unit box.
    plat::Edit &Edit154, &Edit157, &Edit158, &Edit165;
    plat::Label &Label251, &Label252;
    // Area, ring thickness, resistance or outer diameter, with their captions.
    plat::Edit &Edit161, &Edit162, &Edit163;
    plat::Label &Label254, &Label255;
    // One picture per type (Image25, Image26, Image27) and the colour legend.
    std::array<plat::Image*, 3> pictures;
    plat::Shape &Shape4, &Shape5;
    plat::Label &Label248, &Label249;
};

EmbeddedResistors::EmbeddedResistors(app::TForm1& form) : form_(form) {
    form.RegisterHandler("RadioGroup11Click", this, &EmbeddedResistors::RadioGroup11Click);
}

EmbeddedResistors::~EmbeddedResistors() = default;

void EmbeddedResistors::Attach() {
    ui_ = std::make_unique<Panel>(form_);
    form_.calculators[kEmbeddedResistorsIndex].solve = [this] { SolveEmbeddedResistors(); };

    using shared_inputs::ConvertedField;
    using shared_inputs::QuantityKind;
    using shared_inputs::UnitBox;
    shared_inputs::UnitContributions& units = form_.unitContributions;
    const shared_inputs::OnlyWhile strip{"RadioGroup11", {0, 1}}, ring{"RadioGroup11", {kAnnular}};
    units.Add(UnitBox{.control = "Edit164", .imperial = "mils", .metric = "mm"});
    units.Add(UnitBox{.control = "Edit165", .imperial = "mils", .metric = "mm", .onlyWhile = strip, .left = 140, .width = 37});
    units.Add(UnitBox{.control = "Edit165", .imperial = "Ohms", .metric = "Ohms", .onlyWhile = ring, .left = 124, .width = 53});
    // The metric switch converts the material value right after the Conductor Properties
    // width, and the length (a ring's inside diameter) after the crosstalk inputs; the
    // target resistance of a ring has no unit.
    units.Add(ConvertedField{.field = "Edit157", .place = 330, .metricPlace = 385});
    units.Add(ConvertedField{.field = "Edit158", .place = 410, .onlyWhile = strip});
    units.Add(ConvertedField{.field = "Edit154",
                             .kind = QuantityKind::ResistancePerArea,
                             .place = 420,
                             .metricPlace = 75,
                             .imperialHint = "Enter the resistive value of the material per square inch.",
                             .metricHint = "Enter the resistive value of the material per square mm."});
}

void EmbeddedResistors::RadioGroup11Click() {
    Panel& p = *ui_;
    const int item = p.RadioGroup11.ItemIndex();
    if (item >= 0 && item < static_cast<int>(kTypes.size())) {
        const TypeLayout& t = kTypes[item];
        for (int i = 0; i < 3; ++i) p.pictures[i]->visible = i == item;
        plat::SetVisible(item == kAnnular, {&p.Edit162, &p.Label254});
        if (t.overlapLegend) p.Label248.caption = t.overlapLegend;
        plat::SetVisible(t.overlapLegend != nullptr, {&p.Label248, &p.Shape4});
        p.Shape5.top = t.resistorLegendTop;
        p.Label249.top = t.resistorLegendTop + 8;
        p.Label251.caption = t.lengthCaption;
        p.Label252.caption = t.widthCaption;
        p.Label254.caption = t.thicknessCaption;
        p.Label255.caption = t.resultCaption;
        if (item == kAnnular) {
            p.Edit165.SetText("Ohms");
            p.Edit165.left = 124, p.Edit165.width = 53;
        } else {
            p.Edit165.SetText(form_.RadioGroup6.ItemIndex() == 1 ? "mm" : "mils");
            p.Edit165.left = 140, p.Edit165.width = 37;
        }
        p.Edit158.hint = t.widthHint;
        if (item == kAnnular) {
            p.Edit157.SetText("20");
            p.Edit158.SetText("10");
        }
    }
    form_.Button1Click();
}

void EmbeddedResistors::SolveEmbeddedResistors() {
    Panel& p = *ui_;
    auto number = [this](const plat::Edit& field) { return app::Number(form_, field); };
    auto show = [this](plat::Edit& output, const char* format, double value) {
        app::OutValue(form_, output, format, value);
    };
    const bool metric = form_.RadioGroup6.ItemIndex() == 1;
    using namespace embedded;

    if (p.RadioGroup11.ItemIndex() != kAnnular) {
        // Lengths into inches, the material value into ohms per square inch.
        double length = number(p.Edit157), width = number(p.Edit158), perSquare = number(p.Edit154);
        if (metric) length /= kMmPerInch, width /= kMmPerInch, perSquare *= kSquareMmPerSquareInch;
        else length *= 0.001, width *= 0.001;
        const double ohms = StripResistance(length, width, perSquare);
        if (metric) show(p.Edit161, "%.3f Sq.mm", StripAreaSquareMils(length, width) / 1550);
        else show(p.Edit161, "%.2f Sq.mils", StripAreaSquareMils(length, width));
        show(p.Edit163, "%.3f Ohms", ohms);
        return;
    }

    // The ring: imperial in mils throughout; metric computes in inches and shows mm.
    double perSquare = number(p.Edit154);
    if (metric) perSquare *= kSquareMmPerSquareInch;
    double inside = number(p.Edit157);
    if (metric) inside /= kMmPerInch;
    const double target = number(p.Edit158);
    double outer = AnnularOuterDiameter(inside, target, perSquare);
    if (metric) outer *= kMmPerInch, inside *= kMmPerInch;
    show(p.Edit163, metric ? "%.4f mm" : "%.2f mils", outer);
    show(p.Edit162, metric ? "%.4f mm" : "%.2f mils", RingWidth(outer, inside));
    show(p.Edit161, metric ? "%.4f Sq.mm" : "%.2f Sq.mils", RingArea(outer, inside));
}

}  // namespace calc::utility
