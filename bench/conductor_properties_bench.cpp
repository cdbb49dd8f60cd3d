// Cost of one Solve on Conductor Properties: the temperature steps and the whole solve
// routine, with every output written.
#include <benchmark/benchmark.h>

#include "app/driver.h"
#include "app/main_window.h"

namespace {

void BM_SolveConductorProperties(benchmark::State& state) {
    app::DriverOptions options;
    options.store = {{"Registry_Status", "0"}, {"Program", "2"}, {"Units", "0"}, {"IPC_Version", "0"},
                     {"Derating", "0"}, {"Base_Weight", "1"}, {"Plate_Weight", "2"}};
    app::Driver d(options);
    d.Start();
    app::TForm1& form = d.Form1();
    if (form.ProgramIndex != 2 || !d.Events().Lines().empty()) {
        state.SkipWithError("not started on Conductor Properties");
        return;
    }
    for (auto _ : state) form.Button1Click();
    if (!d.Events().Lines().empty()) state.SkipWithError(d.Events().Lines().front().c_str());
}
BENCHMARK(BM_SolveConductorProperties)->Unit(benchmark::kMicrosecond);

}  // namespace
