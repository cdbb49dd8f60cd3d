// The structure sections of Differential Pairs: each forms T, reads its heights, and
// hands its permittivity, Zo and Zdiff and the heights of its ratios to the output block.
#include "app/main_window.h"
#include "calc/impedance/copper_rule.h"
#include "calc/impedance/differential_pair_formulas.h"
#include "calc/impedance/differential_pairs.h"
#include "calc/impedance/differential_pairs_panel.h"
#include "calc/impedance/offset_stripline.h"
#include "platform/application.h"
#include "platform/checked_math.h"
#include "platform/text_number.h"

namespace calc::impedance {

namespace {

double ToMils(double millimetres) { return millimetres / pairs::kMillimetresPerInch * pairs::kMilsPerInch; }

}  // namespace

// "Edge Cpld Ext": a surface pair over one plane; its conductors carry the plating.
void DifferentialPairs::EdgeCoupledExternal() {
    run_.t = TotalCopperThickness(run_.copper, CopperRule::BasePlusPlating);
    WriteThickness();
    const double h = Number(ui_->Edit27);
    const double er = form_.SubstrateEr;
    WriteSaturation(pairs::SurfaceEffectivePermittivity(er, run_.w, h));
    WriteZo(pairs::SurfacePairZo(er, h, run_.w, run_.t));
    WriteZdiff(pairs::MicrostripPairZdiff(run_.zo, run_.s, h));
    WriteRatios(run_.w / h, run_.s / h);
    WriteCoupling(true);
}

// "Edge Cpld Embed": a pair H1 above its plane, buried in substrate H2 thick. The coupling
// and the ratios are judged against H2. The metric branch computes on mils.
void DifferentialPairs::EdgeCoupledEmbedded() {
    run_.t = TotalCopperThickness(run_.copper, CopperRule::BaseAlone);
    double h1 = Number(ui_->Edit27);
    double h2 = Number(ui_->Edit32);
    WriteThickness();
    double w = run_.w, s = run_.s, t = run_.t;
    if (run_.metric) h1 = ToMils(h1), h2 = ToMils(h2), w = ToMils(w), s = ToMils(s), t = ToMils(t);
    const double embeddedEr = pairs::EmbeddedPermittivity(form_.SubstrateEr, h1, h2);
    WriteSaturation(embeddedEr);
    WriteZo(pairs::EmbeddedPairZo(embeddedEr, h1, w, t));
    WriteZdiff(pairs::MicrostripPairZdiff(run_.zo, s, h2));
    WriteRatios(w / h2, s / h2);
    WriteCoupling(true);
}

// "Edge Cpld Int Sym": a pair midway between two planes H apart.
void DifferentialPairs::EdgeCoupledSymmetric() {
    run_.t = TotalCopperThickness(run_.copper, CopperRule::BaseAlone);
    WriteThickness();
    const double h = Number(ui_->Edit27);
    const double er = form_.SubstrateEr;
    WriteSaturation(er);
    WriteZo(run_.metric ? pairs::CentredStriplineZoMetric(er, h, run_.w, run_.t)
                        : pairs::CentredStriplineZoImperial(er, h, run_.w, run_.t));
    WriteZdiff(pairs::StriplinePairZdiff(run_.zo, run_.s, h));
    WriteRatios(run_.w / h, run_.s / h);
    WriteCoupling(true);
}

// "Edge Cpld Int Asym": a pair H1 from one plane and H2 from the other, by the offset
// stripline model; judged against the plane distance b.
void DifferentialPairs::EdgeCoupledAsymmetric() {
    PairPanel& p = *ui_;
    run_.t = TotalCopperThickness(run_.copper, CopperRule::BaseAlone);
    WriteThickness();
    const double h1 = Number(p.Edit27);
    const double h2 = Number(p.Edit32);
    const double t = run_.t, w = run_.w;
    const double b = h1 + h2 + t;
    // Equal heights are the centred pair, which has a calculator of its own.
    plat::SetVisible(h1 == h2, {&p.Label192, &p.Label259, &p.Label394});
    const double er = form_.SubstrateEr;
    WriteSaturation(er);
    // The mode and the thickness ratio are judged on the branch's lengths, the model runs
    // on mils.
    const OffsetStriplineMode mode = OffsetStriplineModeOf(w, h1, h2, t);
    const double x = OffsetStriplineThicknessRatio(w, t);
    WriteZo(run_.metric ? OffsetStriplineZo(er, ToMils(w), ToMils(h1), ToMils(h2), ToMils(t), mode, x)
                        : OffsetStriplineZo(er, w, h1, h2, t, mode, x));
    WriteZdiff(pairs::StriplinePairZdiff(run_.zo, run_.s, b));
    WriteRatios(w / b, run_.s / b);
    WriteCoupling(true);
}

// The height B must leave room for both conductors and the gap between them. A failed
// check puts 4T + S back; when that passes, the whole calculator is solved again with it
// and this run goes on with the clearance that run left. When it fails too (a typed
// copper thickness of zero or below, or one too thin to show in the text), the message
// stays single and this run computes with the height put back.
void DifferentialPairs::CheckBroadsideHeight() {
    plat::Edit& field = ui_->Edit27;
    const double t = run_.t, s = run_.s;
    const double b = Number(field);
    if (pairs::BroadsideHeightFits(b, t, s)) return;
    // An overflowed sum (2T + S here, 4T + S below) ends the run before it could become
    // the reset text.
    plat::math::CheckFloatFaults();
    form_.App().ShowMessage("Conductor height can't be less than or equal to conductor thickness + spacing");
    const double resetHeight = pairs::BroadsideResetHeight(t, s);
    plat::math::CheckFloatFaults();
    field.SetText(plat::FloatToStr(resetHeight, form_.DecimalSeparator()));
    const double reset = Number(field);
    if (pairs::BroadsideHeightFits(reset, t, s)) {
        form_.Button1Click();
    } else {
        run_.clearance = pairs::BroadsideClearance(reset, t, s);
    }
}

// "Broad Cpld Shld" and "Broad Cpld NShld": the pair stacked midway in B, between two
// planes or inside a bare substrate. Neither has a single-ended impedance.
void DifferentialPairs::BroadsideCoupled(bool shielded) {
    PairPanel& p = *ui_;
    run_.t = TotalCopperThickness(run_.copper, CopperRule::BaseAlone);
    WriteThickness();
    const double t = run_.t, w = run_.w, s = run_.s;
    run_.clearance = pairs::BroadsideClearance(Number(p.Edit27), t, s);
    CheckBroadsideHeight();
    const double er = form_.SubstrateEr;
    WriteSaturation(er);
    double zdiff = pairs::BroadsideZdiff(er, s, w, t);
    if (shielded) zdiff *= pairs::BroadsideShielding(run_.metric ? ToMils(run_.clearance) : run_.clearance);
    WriteZdiff(zdiff);
    // The ratios take the height as the field holds it now.
    const double ratioW = w / Number(p.Edit27);
    const double ratioS = s / Number(p.Edit27);
    WriteRatios(ratioW, ratioS);
    WriteCoupling(false);
}

}  // namespace calc::impedance
