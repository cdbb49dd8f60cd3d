// The via calculator's section of the layer switch: the layer sets "2 Layer", "Multi Layer"
// and "Microvia" relabel the panel and write their default hole, length and plating.
#include "calc/via_padstack/via_panel.h"

namespace calc::via_padstack {

namespace {

struct Defaults {
    const char *length, *hole, *plating;  // written with "."
};

struct LayerSet {
    bool multiLayer;      // pad and plane-opening inputs; capacitance and what follows from it
    bool throughHole;     // inductance and resistance
    int lengthRowTop;     // the via-height caption; the field, its unit box and the plating row follow
    int inductanceLeft;
    Defaults imperial, metric;
};

constexpr Defaults kThroughHoleImperial = {"62", "10", "1"};
constexpr Defaults kThroughHoleMetric = {"1.575", "0.254", "0.0254"};

// Without the pad and opening rows, the length and plating rows move up into their place.
constexpr LayerSet kLayerSets[] = {
    {false, true, 80, 208, kThroughHoleImperial, kThroughHoleMetric},                     // "2 Layer"
    {true, true, 208, 16, kThroughHoleImperial, kThroughHoleMetric},                      // "Multi Layer"
    {false, false, 80, 16, {"5", "5", "0.7"}, {"0.127", "0.127", "0.01778"}},  // "Microvia"
};

void Apply(ViaPanel& p, int item) {
    app::TForm1& f = p.form;
    const LayerSet& set = kLayerSets[item];
    p.Image2.visible = item == kTwoLayer;
    p.Image7.visible = item == kMultiLayer;
    p.Image20.visible = item == kMicrovia;
    SetVisible(item == kMicrovia, {&p.Label159, &p.Label160, &p.Label161, &p.Label164});
    SetVisible(set.multiLayer, {&p.Label6, &p.Edit4, &p.Edit53, &p.Label7, &p.Edit5, &p.Edit54, &p.Label13, &p.Edit11,
                                &p.Label42, &p.Edit42, &p.Label16, &p.Edit14, &p.Label15, &p.Edit13});
    SetVisible(set.throughHole, {&p.Label14, &p.Edit12, &p.Label83, &p.Edit49});
    SetVisible(true, {&p.Label84, &p.Edit50});

    p.Label11.caption = "Via Plating Thickness";
    p.Label12.caption = "Via Current";
    p.Label10.caption = "Conductor Cross Section";
    p.Label8.caption = "Via Height";
    if (set.multiLayer) {
        p.Label7.caption = "Ref Plane Opening Diam";
        p.Label6.caption = "Internal Pad Diameter";
    }
    const int units = f.RadioGroup6.ItemIndex();
    if (units == 0) p.Edit56.SetText("mils");
    if (units == 1) p.Edit56.SetText("mm");

    // Rows 64 pixels apart: caption, field 24 below it, unit box 4 below the field's top.
    const int top = set.lengthRowTop;
    p.Label8.top = top, p.Edit6.top = top + 24, p.Edit55.top = top + 28;
    p.Label11.top = top + 64, p.Edit9.top = top + 88, p.Edit56.top = top + 92;
    p.Edit12.left = p.Label14.left = set.inductanceLeft;

    if (units != 0 && units != 1) return;
    const Defaults& d = units == 1 ? set.metric : set.imperial;
    p.Edit6.SetText(InUserDecimals(f, d.length));
    p.Edit3.SetText(InUserDecimals(f, d.hole));
    p.Edit9.SetText(InUserDecimals(f, d.plating));
}

}  // namespace

void ApplyLayerSet(ViaPanel& p) {
    const int item = p.form.RadioGroup3.ItemIndex();
    if (item >= kTwoLayer && item <= kMicrovia) Apply(p, item);
}

}  // namespace calc::via_padstack
