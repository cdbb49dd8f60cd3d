// The differential half of the via solve routine: a pair of vias through one plane opening.
#include "calc/via_padstack/via_formulas.h"
#include "calc/via_padstack/via_panel.h"

namespace calc::via_padstack {

namespace {

constexpr const char* kClearanceMessage = "Minimum gnd clearance can't be less than or equal to via hole diameter";

struct PairChecks {
    const char* spacingMessage;
    double spacingMargin;    // a rejected spacing becomes the drill plus this
    double clearanceMargin;  // a rejected opening height or width becomes the drill plus this
};

constexpr PairChecks kImperial = {
    "Minimum via spacing can't be less than or equal to via hole diameter + 1mil", 1, 2};
constexpr PairChecks kMetric = {
    "Minimum via spacing can't be less than or equal to via hole diameter + 0.0254mm", 0.0254, 0.0508};

}  // namespace

void SolveDifferentialVias(ViaPanel& p, bool metric, const ViaReadings& in) {
    app::TForm1& f = p.form;
    const PairChecks& c = metric ? kMetric : kImperial;
    const double hole = in.hole;

    const double anisotropy = Number(p, p.Edit206);
    if (Number(p, p.Edit335) <= hole)
        Reject(p, InUserDecimals(f, c.spacingMessage), p.Edit335, ResetText(p, hole + c.spacingMargin));
    if (Number(p, p.Edit5) <= hole) Reject(p, kClearanceMessage, p.Edit5, ResetText(p, hole + c.clearanceMargin));
    if (Number(p, p.Edit6) <= hole) Reject(p, kClearanceMessage, p.Edit6, ResetText(p, hole + c.clearanceMargin));
    // Read after the checks, so that a rejected number is not computed with.
    const double spacing = Number(p, p.Edit335);
    const double height = Number(p, p.Edit5);
    const double width = Number(p, p.Edit6);
    const double baudRate = Number(p, p.Edit209);

    const double er = AnisotropicEr(in.er, anisotropy);
    const double x = SpacingTerm(spacing, hole);
    const double y = OpeningTerm(height, width, hole);
    const double oddImpedance = OddModeImpedance(er, x, y);
    Out(p.Edit50, Shown(f, "%.3f Ohms", oddImpedance));
    const double differentialImpedance = 2 * oddImpedance;
    Out(p.Edit8, Shown(f, "%.3f Ohms", differentialImpedance));
    const double effectiveEr = PairEffectiveEr(er, x, y);
    Out(p.Edit10, Shown(f, "%.3f", effectiveEr));
    if (metric) Out(p.Edit49, Shown(f, "%.4f mm", MaxStubLengthMm(effectiveEr, baudRate)));
    else Out(p.Edit49, Shown(f, "%.2f mils", MaxStubLengthMils(effectiveEr, baudRate)));

    const double pairImpedance = Number(p, p.Edit386);
    Out(p.Edit13, Shown(f, "%.4f dB", MismatchInsertionLoss(pairImpedance, differentialImpedance)));
}

}  // namespace calc::via_padstack
