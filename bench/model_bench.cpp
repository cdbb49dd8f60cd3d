// Cost of building the whole model and of one Solve dispatch.
#include <benchmark/benchmark.h>

#include "app/driver.h"
#include "app/main_window.h"

namespace {

// All windows from their descriptions, then the loader and the start-up routine
// (the splash waits return at once).
void BM_BuildModelAndStart(benchmark::State& state) {
    for (auto _ : state) {
        app::Driver d;
        d.Start();
        benchmark::DoNotOptimize(d.Form1().ProgramIndex);
    }
}
BENCHMARK(BM_BuildModelAndStart)->Unit(benchmark::kMillisecond);

// Solve on a calculator whose solve routine is not built: the "0" fills, the
// temperature steps and the dispatch.
void BM_SolveDispatch(benchmark::State& state) {
    app::Driver d;
    d.Start();
    d.Select("TabControl1", 3);
    auto& form = d.Form1();
    for (auto _ : state) form.Button1Click();
}
BENCHMARK(BM_SolveDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
