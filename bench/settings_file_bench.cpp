// Start-up and one settings change on a settings file that another program or a user
// filled with megabytes of values of its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "app/driver.h"
#include "app/main_window.h"
#include "platform/settings_store.h"
#include "settings/default_script.h"
#include "settings/kept_texts.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own holding settings.ini: the installed values and, under another
// key, about `extraBytes` of other values.
class LargeSettingsFile {
public:
    explicit LargeSettingsFile(std::size_t extraBytes) {
        std::string pattern = (fs::temp_directory_path() / "marvane_bench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        plat::FileBackend store(Path());
        settings::ImportDefaultsOnFirstStart(store);
        std::vector<plat::SettingsValue> values;
        const std::string filler(56, 'x');
        for (std::size_t bytes = 0, i = 0; bytes < extraBytes; ++i) {
            values.push_back({"Software\\Another Program", "Entry" + std::to_string(i), filler});
            bytes += values.back().name.size() + filler.size() + 2;
        }
        if (!store.Import({}, values)) throw std::runtime_error("cannot write the settings file");
    }
    ~LargeSettingsFile() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Path() const { return (folder_ / "settings.ini").string(); }
    // Gives the folder and the file to another user, as a user's own settings are.
    void GiveTo(uid_t user, gid_t group) const {
        for (const fs::path& p : {folder_, fs::path(Path())})
            if (::chown(p.c_str(), user, group) != 0) throw std::runtime_error("cannot give " + p.string());
    }
    std::size_t Size() const { return fs::file_size(Path()); }

private:
    fs::path folder_;
};

constexpr std::size_t kFiveMegabytes = 5u << 20;

// The whole model started on the file: reading it, the loader, the start-up routine
// and what start-up writes back (the splash waits return at once). With the second
// argument 1, run as root on a user's file (through sudo): every read and write takes
// the user's rights.
void BM_StartupOnSettingsFile(benchmark::State& state) {
    LargeSettingsFile file(static_cast<std::size_t>(state.range(0)));
    if (state.range(1) != 0) {
        if (::geteuid() != 0) {
            state.SkipWithError("needs root: it starts as root on another user's file");
            return;
        }
        file.GiveTo(1001, 1001);
    }
    for (auto _ : state) {
        app::DriverOptions options;
        options.storePath = file.Path();
        app::Driver d(options);
        d.Start();
        benchmark::DoNotOptimize(d.Form1().ProgramIndex);
    }
    state.counters["file_bytes"] = static_cast<double>(file.Size());
}
BENCHMARK(BM_StartupOnSettingsFile)
    ->ArgNames({"bytes", "users_file_as_root"})
    ->Args({0, 0})
    ->Args({kFiveMegabytes, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// One change, as a handler makes it: open the key and write one value that differs
// from the stored one, so the file is replaced and synced each time.
void BM_OneChangeOnSettingsFile(benchmark::State& state) {
    LargeSettingsFile file(static_cast<std::size_t>(state.range(0)));
    plat::FileBackend store(file.Path());
    plat::RegistryAccess reg(store);
    int program = 0;
    for (auto _ : state) {
        reg.OpenKey(settings::kSettingsKey, true);
        reg.WriteString("Program", std::to_string(program));
        program = (program + 1) % 20;
    }
    state.counters["file_bytes"] = static_cast<double>(file.Size());
}
BENCHMARK(BM_OneChangeOnSettingsFile)->Arg(0)->Arg(kFiveMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
