// One Solve of Via Properties: Solve's temperature steps and the via routine with its
// checks, formulas and every output write, for a single via and for a differential pair.
#include <benchmark/benchmark.h>

#include "app/driver.h"
#include "app/main_window.h"

namespace {

app::DriverOptions OnViaProperties() {
    app::DriverOptions options;
    options.store = {{"Registry_Status", "0"}, {"Units", "0"}, {"Program", "17"}, {"IPC_Version", "0"},
                     {"TH_Via_AR_Setting", "10"}, {"UVia_AR_Setting", "1"}};
    return options;
}

void BM_ViaPropertiesSolve(benchmark::State& state) {
    app::Driver d(OnViaProperties());
    d.Start();
    app::TForm1& form = d.Form1();
    if (state.range(0) == 1) form.RadioGroup5.SetItemIndex(1);
    for (auto _ : state) form.Button1Click();
    state.SetLabel(state.range(0) == 1 ? "differential vias" : "single via");
}
BENCHMARK(BM_ViaPropertiesSolve)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
