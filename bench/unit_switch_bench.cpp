// Cost of the unit system switch on the whole model: every converted field, the copper
// lists rebuilt, the stores and the Solve runs it makes.
#include <benchmark/benchmark.h>

#include "app/driver.h"
#include "app/main_window.h"
#include "tests/driver_fixture.h"

namespace {

// One iteration switches to metric and back, as the user clicks the unit selector;
// "per_switch" is the time of one switch.
void BM_UnitSwitchWholeModel(benchmark::State& state) {
    auto d = testing_support::Started();
    for (auto _ : state) {
        d->Select("RadioGroup6", 1);
        d->Select("RadioGroup6", 0);
    }
    if (!d->Events().Lines().empty()) state.SkipWithError(d->Events().Lines().front().c_str());
    if (d->Query("index", "RadioGroup6") != "0") state.SkipWithError("the switch did not come back to imperial");
    state.counters["per_switch"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UnitSwitchWholeModel)->Unit(benchmark::kMicrosecond);

}  // namespace
