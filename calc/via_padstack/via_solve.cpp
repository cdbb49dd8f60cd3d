// The via solve routine up to where the single and the differential mode part.
#include "calc/via_padstack/via_panel.h"

namespace calc::via_padstack {

void SolveViaProperties(ViaPanel& p) {
    app::TForm1& f = p.form;
    const int units = f.RadioGroup6.ItemIndex();
    if (units != 0 && units != 1) return;
    const bool metric = units == 1;
    const bool singleVia = f.RadioGroup5.ItemIndex() == kSingleVia;

    RunInputChecks(p, metric, singleVia);
    // Solve ran the temperature steps before this routine; a via run has them once more.
    f.UpdateTempRise();
    f.UpdateAmbientTemp();
    f.UpdateConductorTemp();

    // Read again, so that every reset of a check takes effect in this run. Both modes read
    // every input, hidden or not: one that is no number ends the run here.
    ViaReadings in{};
    in.plating = Number(p, p.Edit9);
    Number(p, p.Edit4);
    Number(p, p.Edit5);
    in.length = Number(p, p.Edit6);
    in.er = f.SubstrateEr = Number(p, f.Edit7);
    in.hole = Number(p, p.Edit3);

    if (singleVia) SolveSingleVia(p, metric, in);
    else SolveDifferentialVias(p, metric, in);
}

}  // namespace calc::via_padstack
