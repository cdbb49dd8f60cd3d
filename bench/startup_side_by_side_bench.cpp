// Start-up as a new user meets it, side by side with a bare Qt Widgets program: each
// run is a fresh process on the offscreen platform, timed from its start to its main
// window's first paint (the splash waits come after that point), with its peak
// resident memory. The program and the reference alternate, so that a busy machine
// weighs on both alike.
//
// A third program alternates with them: plain Qt widgets drawing the program's first
// window as the program painted it (same widgets, fonts, texts, pictures and style),
// with no model behind them. Its time is what drawing that window costs any Qt Widgets
// program; the program's time over it is the program's own. The targets are set against
// it: first paint within 1.2x of its first paint, peak memory within 1.1x of its peak
// memory; the label says whether both hold.
#if defined(MARVANE_FIRST_PAINT_PROGRAM) && defined(MARVANE_FIRST_PAINT_REFERENCE) && \
    defined(MARVANE_FIRST_PAINT_SAME_WINDOW)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Over the same window drawn by plain Qt widgets.
constexpr double kPaintRatioTarget = 1.2;
constexpr double kMemoryRatioTarget = 1.1;

struct Run {
    double ms = 0;
    double peakMb = 0;
    bool painted = false;
};

// Starts `program` with `env` added to the environment, waits for its "painted" line
// (with its peak memory) and its end.
Run RunOnce(const char* program, const std::vector<std::string>& env) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Run run;
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    std::string said;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<size_t>(n));
        if (said.find('\n') != std::string::npos) break;
    }
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long peakKb = 0;
    run.painted = std::sscanf(said.c_str(), "painted %ld", &peakKb) == 1 && peakKb > 0;
    run.peakMb = static_cast<double>(peakKb) / 1024.0;
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

void BM_StartupSideBySide(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    // A new user's settings: none before the first run, one store shared by the runs after.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("marvane_startup_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(config);
    const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + config.string()};

    std::vector<std::string> treeEnv = env;
    treeEnv.push_back("MARVANE_WIDGET_TREE=" + (config / "first_window.tsv").string());

    std::vector<double> programMs, referenceMs, sameWindowMs, programMb, referenceMb, sameWindowMb;
    bool allPainted = true;
    for (auto _ : state) {
        // Unmeasured runs, so that all start from a warm file cache. The program's
        // second writes down its painted window for the plain Qt program: the first
        // start stores the settings the measured starts begin with.
        RunOnce(MARVANE_FIRST_PAINT_PROGRAM, env);
        RunOnce(MARVANE_FIRST_PAINT_REFERENCE, env);
        RunOnce(MARVANE_FIRST_PAINT_PROGRAM, treeEnv);
        RunOnce(MARVANE_FIRST_PAINT_SAME_WINDOW, treeEnv);
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) {
            const Run program = RunOnce(MARVANE_FIRST_PAINT_PROGRAM, env);
            const Run reference = RunOnce(MARVANE_FIRST_PAINT_REFERENCE, env);
            const Run sameWindow = RunOnce(MARVANE_FIRST_PAINT_SAME_WINDOW, treeEnv);
            allPainted = allPainted && program.painted && reference.painted && sameWindow.painted;
            programMs.push_back(program.ms), programMb.push_back(program.peakMb);
            referenceMs.push_back(reference.ms), referenceMb.push_back(reference.peakMb);
            sameWindowMs.push_back(sameWindow.ms), sameWindowMb.push_back(sameWindow.peakMb);
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / (3.0 * runs));
    }
    std::filesystem::remove_all(config);
    if (!allPainted) {
        state.SkipWithError("a start-up ended without painting its main window");
        return;
    }

    const double program = Median(programMs), reference = Median(referenceMs);
    const double memory = Median(programMb), referenceMemory = Median(referenceMb);
    const double paintRatio = program / reference;
    const double sameWindow = Median(sameWindowMs), sameWindowMemory = Median(sameWindowMb);
    const double paintOverSameWindow = program / sameWindow, memoryOverSameWindow = memory / sameWindowMemory;
    state.counters["program_ms"] = program;
    state.counters["reference_ms"] = reference;
    state.counters["paint_ratio"] = paintRatio;
    state.counters["program_MB"] = memory;
    state.counters["reference_MB"] = referenceMemory;
    state.counters["memory_ratio"] = memory / referenceMemory;
    state.counters["same_window_ms"] = sameWindow;
    state.counters["same_window_ratio"] = sameWindow / reference;
    state.counters["program_over_same_window"] = paintOverSameWindow;
    state.counters["same_window_MB"] = sameWindowMemory;
    state.counters["memory_over_same_window"] = memoryOverSameWindow;
    std::string verdict;
    if (paintOverSameWindow > kPaintRatioTarget) verdict += "first paint over 1.2x the same window's; ";
    if (memoryOverSameWindow > kMemoryRatioTarget) verdict += "peak memory over 1.1x the same window's; ";
    state.SetLabel(verdict.empty() ? "within targets" : "MISSED: " + verdict.substr(0, verdict.size() - 2));
}
BENCHMARK(BM_StartupSideBySide)->Arg(9)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
#endif
