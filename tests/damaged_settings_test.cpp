// The program on a settings file that is damaged, missing, shared or cannot be
// written: start-up always runs to its end and nothing stored is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "driver_fixture.h"
#include "file_looks.h"
#include "full_disk.h"
#include "held_folder_lock.h"
#include "permissions_bind.h"
#include "platform/settings_store.h"
#include "settings/kept_texts.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

using testing_support::FullDisk;
using testing_support::HeldFolderLock;
using testing_support::PermissionsBind;
using testing_support::TempDir;

void WriteRaw(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

using testing_support::ReadRaw;

// The settings file as the store writes it, with the installed values and overrides.
std::string InstalledFile(std::map<std::string, std::string> overrides = {}) {
    std::string text = "[Software\\\\Korvel PCB Design, Inc.\\\\PCB Marvane]\n";
    for (const auto& [name, value] : testing_support::InstalledStore(std::move(overrides)))
        text += name + "=" + value + "\n";
    return text;
}

// A hang ends the test process (and fails the test) instead of running on for ever.
class NoHang {
public:
    explicit NoHang(unsigned seconds) { ::alarm(seconds); }
    ~NoHang() { ::alarm(0); }
    NoHang(const NoHang&) = delete;
    NoHang& operator=(const NoHang&) = delete;
};

std::unique_ptr<app::Driver> StartedOnFile(const fs::path& file) {
    app::DriverOptions options;
    options.storePath = file.string();
    return testing_support::Started(options);
}

// Start-up ran to its end: splash closed, the calculator set up and the copper
// defaults written after the splash.
void ExpectStartupFinished(app::Driver& d, const std::string& program) {
    EXPECT_EQ(d.Query("visible", "Form4"), "false");
    EXPECT_EQ(d.Pump().slept, 101 * 40);
    EXPECT_EQ(d.Query("index", "TabControl1"), program);
    EXPECT_EQ(d.Query("text", "Edit136"), "0.7");
}

// A value as the program reads it back, stored or kept in memory.
std::string WorkingValue(app::Driver& d, const std::string& name) {
    plat::RegistryAccess reg(*d.model().App().Svc().settings);
    reg.OpenKeyReadOnly(settings::kSettingsKey);
    return reg.ReadString(name);
}

std::size_t FailureBoxes(app::Driver& d) {
    std::size_t n = 0;
    for (const std::string& line : d.Events().Lines()) n += line.rfind("error: Failed to set data for '", 0) == 0;
    return n;
}

struct Case {
    const char* name;
    // Prepares the folder and returns the path the store is given.
    std::function<fs::path(const TempDir&)> prepare;
    const char* program;  // the calculator start-up restores
    bool writable;
    // Checked after start-up and a tab change, while the damage is still in force.
    std::function<void(const TempDir&, const fs::path&)> check;
    bool damagedCopyTold = false;  // the user is told where the damaged file was kept
};

std::size_t DamagedCopyNotices(app::Driver& d, const fs::path& file) {
    const std::string notice = "message: The settings file had lines that could not be read. A copy of it as it "
                               "was is kept as '" + file.string() + ".bad'.";
    return static_cast<std::size_t>(std::count(d.Events().Lines().begin(), d.Events().Lines().end(), notice));
}

TEST(DamagedSettings, StartupRunsToItsEndAndNothingStoredIsLost) {
    const std::string stored = InstalledFile({{"Program", "5"}});
    const Case cases[] = {
        {"folder in the file's place",
         [](const TempDir& dir) {
             fs::create_directories(dir / "settings.ini" / "inside");
             return dir / "settings.ini";
         },
         "17", false,
         [](const TempDir& dir, const fs::path&) { EXPECT_TRUE(fs::is_directory(dir / "settings.ini" / "inside")); }},
        {"file where the folder goes",
         [](const TempDir& dir) {
             WriteRaw(dir / "marvane", "a file");
             return dir / "marvane" / "settings.ini";
         },
         "17", false, [](const TempDir& dir, const fs::path&) { EXPECT_EQ(ReadRaw(dir / "marvane"), "a file"); }},
        {"unreadable file",
         [&](const TempDir& dir) {
             WriteRaw(dir / "settings.ini", stored);
             fs::permissions(dir / "settings.ini", fs::perms::none);
             return dir / "settings.ini";
         },
         "17", false,
         [&](const TempDir& dir, const fs::path&) {
             fs::permissions(dir / "settings.ini", fs::perms::owner_read);
             EXPECT_EQ(ReadRaw(dir / "settings.ini"), stored);
         }},
        {"read-only folder",
         [&](const TempDir& dir) {
             fs::create_directory(dir / "ro");
             WriteRaw(dir / "ro" / "settings.ini", stored);
             fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
             return dir / "ro" / "settings.ini";
         },
         "5", false,
         [&](const TempDir& dir, const fs::path&) {
             EXPECT_EQ(ReadRaw(dir / "ro" / "settings.ini"), stored);
             EXPECT_EQ(fs::directory_iterator(dir / "ro")->path().filename(), "settings.ini");
         }},
        {"home that is not writable",
         [](const TempDir& dir) {
             fs::create_directory(dir / "home");
             fs::permissions(dir / "home", fs::perms::owner_read | fs::perms::owner_exec);
             return dir / "home" / ".config" / "marvane" / "settings.ini";
         },
         "17", false, [](const TempDir& dir, const fs::path&) { EXPECT_TRUE(fs::is_empty(dir / "home")); }},
        {"symbolic link",
         [&](const TempDir& dir) {
             fs::create_directory(dir / "real");
             WriteRaw(dir / "real" / "target.ini", stored);
             fs::create_symlink("real/target.ini", dir / "settings.ini");
             return dir / "settings.ini";
         },
         "5", true,
         [](const TempDir& dir, const fs::path&) {
             EXPECT_TRUE(fs::is_symlink(dir / "settings.ini"));
             EXPECT_NE(ReadRaw(dir / "real" / "target.ini").find("Program=3\n"), std::string::npos);
         }},
        {"byte-order mark",
         [&](const TempDir& dir) {
             WriteRaw(dir / "settings.ini", "\xEF\xBB\xBF" + stored);
             return dir / "settings.ini";
         },
         "5", true, nullptr},
        {"file that does not parse",
         [](const TempDir& dir) {
             WriteRaw(dir / "settings.ini", std::string("\x00\x01garbage\n[unterminated\nProgram=5\n", 34));
             return dir / "settings.ini";
         },
         "17", true,
         [](const TempDir& dir, const fs::path&) {
             EXPECT_EQ(ReadRaw(dir / "settings.ini.bad"),
                       std::string("\x00\x01garbage\n[unterminated\nProgram=5\n", 34));
         },
         true},
        {"stale temporary files",
         [&](const TempDir& dir) {
             WriteRaw(dir / "settings.ini", stored);
             WriteRaw(dir / ".settings.ini.marvane-aB3xYz", "half a write");
             WriteRaw(dir / ".settings.ini.bad.marvane-Qw3rT9", "half a copy of a damaged file");
             WriteRaw(dir / ".settings.ini.backup", "the user's own");
             WriteRaw(dir / ".settings.ini.marvane-other", "not ours");
             return dir / "settings.ini";
         },
         "5", true,
         [](const TempDir& dir, const fs::path&) {
             EXPECT_FALSE(fs::exists(dir / ".settings.ini.marvane-aB3xYz"));
             EXPECT_FALSE(fs::exists(dir / ".settings.ini.bad.marvane-Qw3rT9"));
             EXPECT_TRUE(fs::exists(dir / ".settings.ini.backup"));
             EXPECT_TRUE(fs::exists(dir / ".settings.ini.marvane-other"));
         }},
        {"named pipe in the file's place",
         [](const TempDir& dir) {
             if (::mkfifo((dir / "settings.ini").c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
             return dir / "settings.ini";
         },
         "17", false,
         [](const TempDir& dir, const fs::path&) { EXPECT_TRUE(fs::is_fifo(dir / "settings.ini")); }},
        {"link to a device",
         [](const TempDir& dir) {
             fs::create_symlink("/dev/zero", dir / "settings.ini");
             return dir / "settings.ini";
         },
         "17", false,
         [](const TempDir& dir, const fs::path&) {
             EXPECT_EQ(fs::read_symlink(dir / "settings.ini"), "/dev/zero");
             EXPECT_TRUE(fs::is_character_file("/dev/zero"));
         }},
        {"file far larger than any settings",
         [](const TempDir& dir) {
             WriteRaw(dir / "settings.ini", "");
             fs::resize_file(dir / "settings.ini", std::uintmax_t{4} << 30);  // sparse: no disk taken
             return dir / "settings.ini";
         },
         "17", false,
         [](const TempDir& dir, const fs::path&) {
             EXPECT_EQ(fs::file_size(dir / "settings.ini"), std::uintmax_t{4} << 30);
         }},
    };
    NoHang noHang(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = c.prepare(dir);
        PermissionsBind bind;
        auto d = StartedOnFile(file);
        ExpectStartupFinished(*d, c.program);
        EXPECT_EQ(FailureBoxes(*d), c.writable ? 0u : 1u);
        EXPECT_EQ(DamagedCopyNotices(*d, file), c.damagedCopyTold ? 1u : 0u);
        EXPECT_EQ(d->Events().Lines().size(), FailureBoxes(*d) + DamagedCopyNotices(*d, file))
            << d->Events().Lines().front();

        // Later failures are silent and the program works on.
        d->Select("TabControl1", 3);
        EXPECT_EQ(d->Query("visible", "GroupBox7"), "true");
        EXPECT_EQ(FailureBoxes(*d), c.writable ? 0u : 1u);
        EXPECT_EQ(DamagedCopyNotices(*d, file), c.damagedCopyTold ? 1u : 0u);
        EXPECT_EQ(WorkingValue(*d, "Program"), "3");
        if (c.check) c.check(dir, file);
    }
}

TEST(DamagedSettings, FullDiskKeepsTheFileWholeAndTellsOnce) {
    TempDir dir;
    const std::string stored = InstalledFile({{"Program", "2"}});
    WriteRaw(dir / "settings.ini", stored);
    FullDisk full;
    auto d = StartedOnFile(dir / "settings.ini");
    ExpectStartupFinished(*d, "2");
    d->Select("TabControl1", 3);
    d->Select("RadioGroup6", 1);
    EXPECT_EQ(FailureBoxes(*d), 1u);
    EXPECT_EQ(ReadRaw(dir / "settings.ini"), stored);
    EXPECT_EQ((std::set<fs::path>{fs::directory_iterator(dir.path()), fs::directory_iterator()}).size(), 1u);
}

// A lock that another process keeps (a copy stopped in a debugger, a lock left on a
// network home) delays start-up by a bounded wait; the values are written once it is
// freed, by the next change or else as the program ends, by File > Exit or its window.
TEST(DamagedSettings, AHeldFolderLockLetsStartupEndAndLosesNothing) {
    enum class After { LaterChange, FileExit, WindowClosed };
    for (After after : {After::LaterChange, After::FileExit, After::WindowClosed}) {
        SCOPED_TRACE(static_cast<int>(after));
        TempDir dir;
        const std::string stored = InstalledFile({{"Program", "5"}, {"Derating", "2"}});
        WriteRaw(dir / "settings.ini", stored);
        NoHang noHang(60);
        HeldFolderLock held(dir.path());
        auto d = StartedOnFile(dir / "settings.ini");
        ExpectStartupFinished(*d, "5");
        d->Select("TabControl1", 3);
        EXPECT_EQ(FailureBoxes(*d), 1u);
        EXPECT_EQ(ReadRaw(dir / "settings.ini"), stored);

        held.Release();
        if (after == After::LaterChange) {
            d->Select("RadioGroup6", 1);
            EXPECT_EQ(FailureBoxes(*d), 1u);
        } else if (after == After::FileExit) {
            EXPECT_THROW(d->Click("Exit1"), app::ExitRequested);
        } else {
            d.reset();
        }
        const char* units = after == After::LaterChange ? "1" : "0";
        EXPECT_EQ(ReadRaw(dir / "settings.ini"), InstalledFile({{"Program", "3"}, {"Derating", "2"}, {"Units", units}}));
    }
}

// Defaults that the program started on because the file could not be read never
// replace the values the file holds once it can be read; the user's own changes do.
TEST(DamagedSettings, AFileUnreadableAtStartKeepsItsValuesOnceReadable) {
    const std::map<std::string, std::string> kept = {{"Program", "12"}, {"Marvane_Theme", "3"},
                                                     {"Derating", "1"},  {"Base_Weight", "4"}};
    for (bool userChangedProgram : {false, true}) {
        SCOPED_TRACE(userChangedProgram ? "the user chose a calculator meanwhile" : "no change meanwhile");
        TempDir dir;
        WriteRaw(dir / "settings.ini", InstalledFile(kept));
        fs::permissions(dir / "settings.ini", fs::perms::none);
        std::unique_ptr<app::Driver> d;
        {
            PermissionsBind bind;
            d = StartedOnFile(dir / "settings.ini");
            ExpectStartupFinished(*d, "17");
            if (userChangedProgram) d->Select("TabControl1", 3);
        }
        fs::permissions(dir / "settings.ini", fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read | fs::perms::others_read);
        d->Select("RadioGroup6", 1);

        auto expected = kept;
        expected["Units"] = "1";
        if (userChangedProgram) expected["Program"] = "3";
        EXPECT_EQ(ReadRaw(dir / "settings.ini"), InstalledFile(expected));
        EXPECT_EQ(WorkingValue(*d, "Marvane_Theme"), "3");
    }
}

// The key written the way the installer's registry script writes it, with single
// backslashes, as a user copies it into the file by hand.
TEST(DamagedSettings, AFileWrittenByHandKeepsItsValues) {
    TempDir dir;
    WriteRaw(dir / "settings.ini",
             "[SOFTWARE\\Korvel PCB Design, Inc.\\PCB Marvane]\r\nProgram=11\r\nDerating=2\r\nMarvane_Theme=3\r\n"
             "Note=C:\\Boards\\x1\r\n");
    auto d = StartedOnFile(dir / "settings.ini");
    ExpectStartupFinished(*d, "11");
    EXPECT_TRUE(d->Events().Lines().empty()) << d->Events().Lines().front();
    EXPECT_EQ(d->Query("index", "Form6.RadioGroup2"), "2");
    EXPECT_FALSE(fs::exists(dir / "settings.ini.bad"));
    plat::FileBackend onDisk((dir / "settings.ini").string());
    for (const auto& [name, value] : std::map<std::string, std::string>{
             {"Program", "11"}, {"Derating", "2"}, {"Marvane_Theme", "3"}, {"Note", "C:\\Boards\\x1"}})
        EXPECT_EQ(onDisk.Read(settings::kSettingsKey, name), value) << name;
    // Rewritten in the store's own layout, which reads back the same.
    EXPECT_NE(ReadRaw(dir / "settings.ini").find("[SOFTWARE\\\\Korvel PCB Design, Inc.\\\\PCB Marvane]\n"),
              std::string::npos);
}

// A change that waits on a kept lock is bounded: once the lock was kept past the
// store's patience, later changes give up at once instead of slowing every click.
TEST(DamagedSettings, ALockKeptPastItsPatienceHoldsLaterChangesOnlyBriefly) {
    using Clock = std::chrono::steady_clock;
    TempDir dir;
    WriteRaw(dir / "settings.ini", InstalledFile());
    NoHang noHang(60);
    HeldFolderLock held(dir.path());
    plat::FileBackend store((dir / "settings.ini").string());
    auto start = Clock::now();
    EXPECT_FALSE(store.Write(settings::kSettingsKey, "Program", "3"));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    for (const char* program : {"4", "5"}) {
        start = Clock::now();
        EXPECT_FALSE(store.Write(settings::kSettingsKey, "Program", program));
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
    }
    held.Release();
    EXPECT_TRUE(store.Write(settings::kSettingsKey, "Program", "6"));
}

// What the user does while the splash still runs is the user's own change: chosen under
// a kept lock, it is written as the program ends, over the calculator the file held.
TEST(DamagedSettings, AChangeMadeDuringTheSplashIsTheUsersOwn) {
    TempDir dir;
    WriteRaw(dir / "settings.ini", InstalledFile({{"Program", "17"}}));
    NoHang noHang(60);
    HeldFolderLock held(dir.path());
    app::DriverOptions options;
    options.storePath = (dir / "settings.ini").string();
    auto d = std::make_unique<app::Driver>(options);
    d->Pump().input = [&](int pumped) {
        if (pumped == 50) d->Select("TabControl1", 11);
    };
    d->Start();
    EXPECT_EQ(d->Query("index", "TabControl1"), "11");
    held.Release();
    d.reset();
    EXPECT_EQ(ReadRaw(dir / "settings.ini"), InstalledFile({{"Program", "11"}}));
}

TEST(DamagedSettings, TwoRunningCopiesKeepEachOthersValues) {
    TempDir dir;
    WriteRaw(dir / "settings.ini", InstalledFile());
    auto a = StartedOnFile(dir / "settings.ini");
    auto b = StartedOnFile(dir / "settings.ini");
    a->Select("RadioGroup6", 1);
    b->Select("TabControl1", 5);  // every copper control enabled
    b->Select("RadioGroup4", 4);
    a->Select("RadioGroup6", 0);  // written over b's file, not over a's own picture of it

    plat::FileBackend onDisk((dir / "settings.ini").string());
    EXPECT_EQ(onDisk.Read(settings::kSettingsKey, "Units"), "0");
    EXPECT_EQ(onDisk.Read(settings::kSettingsKey, "Program"), "5");
    EXPECT_EQ(onDisk.Read(settings::kSettingsKey, "Base_Weight"), "4");
    EXPECT_EQ(onDisk.Read(settings::kSettingsKey, "Registry_Status"), "0");
}

}  // namespace
