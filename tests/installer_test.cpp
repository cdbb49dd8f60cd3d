// The registry-script installer: "Run " writes the defaults as a script into the
// current directory, imports them and ends the program only once they are in.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

#include "driver_fixture.h"
#include "full_disk.h"
#include "permissions_bind.h"
#include "settings/default_script.h"
#include "temp_dir.h"

using testing_support::InstalledStore;

namespace {

namespace fs = std::filesystem;

// Runs in a directory of its own and comes back.
struct InDirectory {
    explicit InDirectory(const fs::path& dir) : previous(fs::current_path()) { fs::current_path(dir); }
    ~InDirectory() { fs::current_path(previous); }
    fs::path previous;
};

using testing_support::TempDir;

std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A store whose settings differ from the defaults everywhere it matters.
std::map<std::string, std::string> ChangedStore() {
    return InstalledStore({{"Units", "1"}, {"Program", "2"}, {"Registry_Status", "1"}, {"Marvane_Theme", "4"},
                           {"TH_Via_AR_Setting", "12"}});
}

int RunAndExit(app::Driver& d) {
    try {
        d.Click("Form8.Button1");
    } catch (const app::ExitRequested& e) {
        return e.code;
    }
    return -1;
}

}  // namespace

TEST(Installer, ShowsTheScriptAndItsPathAndCancelWritesNothing) {
    TempDir dir;
    InDirectory here(dir.path());
    auto d = testing_support::Started();
    const std::string path = (dir.path() / "Korveld_Reg.reg").string();
    EXPECT_EQ(d->Query("text", "Form8.Edit1"), path);
    EXPECT_EQ(d->Get<plat::Memo>("Form8.RichEdit1").lines, settings::DefaultScriptLines());
    EXPECT_EQ(d->Get<plat::Memo>("Form8.RichEdit1").lines.size(), 19u);
    d->Click("ReinstallRegistryKeys1");
    EXPECT_EQ(d->Query("visible", "Form8"), "true");
    EXPECT_EQ(d->Query("enabled", "Form1"), "true");
    d->Click("Form8.Button2");
    EXPECT_EQ(d->Query("visible", "Form8"), "false");
    EXPECT_FALSE(fs::exists(path));
}

TEST(Installer, RunRestoresTheDefaultsLeavesTheScriptAndEnds) {
    TempDir dir;
    InDirectory here(dir.path());
    auto d = testing_support::Started({ChangedStore()});
    d->Click("Label301");
    EXPECT_EQ(d->Query("visible", "Form8"), "true");
    d->Events().Clear();
    EXPECT_EQ(RunAndExit(*d), 0);
    EXPECT_TRUE(d->Events().Lines().empty());
    EXPECT_EQ(d->Query("visible", "Form8"), "false");
    for (const auto& [name, text] : InstalledStore()) EXPECT_EQ(d->Stored(name), text) << name;
    EXPECT_EQ(FileText(dir.path() / "Korveld_Reg.reg"), settings::DefaultScriptText());

    // The next start reads what was restored.
    app::DriverOptions next;
    next.store = {};
    for (const auto& [key, values] : d->Store().Snapshot())
        if (key == "Software\\Korvel PCB Design, Inc.\\PCB Marvane" || key == "SOFTWARE\\Korvel PCB Design, Inc.\\PCB Marvane")
            next.store = values;
    auto again = testing_support::Started(next);
    EXPECT_EQ(again->Query("visible", "Label301"), "false");
    EXPECT_EQ(again->Query("index", "TabControl1"), "17");
    EXPECT_EQ(again->Query("index", "RadioGroup6"), "0");
    EXPECT_EQ(again->Query("index", "Form6.cbxVclStyles"), "2");
}

// What is imported is the script as written whole, never the file read back by its
// name: by then another process could have put a named pipe (to wait on) or, run as
// root, a link to a file of root's in its place. The kernel reports no open of it.
TEST(Installer, TheScriptWrittenIsImportedWithoutOpeningItAgain) {
    TempDir dir;
    InDirectory here(dir.path());
    auto d = testing_support::Started({ChangedStore()});
    d->Click("Label301");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_OPEN), 0);
    EXPECT_EQ(RunAndExit(*d), 0);
    std::set<std::string> opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;)
        for (const char* e = events; e < events + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(e);
            if (event->len > 0) opened.insert(event->name);
            e += sizeof(inotify_event) + event->len;
        }
    ::close(watch);
    EXPECT_EQ(opened.count("Korveld_Reg.reg"), 0u);
    EXPECT_EQ(FileText(dir.path() / "Korveld_Reg.reg"), settings::DefaultScriptText());
    for (const auto& [name, text] : InstalledStore()) EXPECT_EQ(d->Stored(name), text) << name;
}

TEST(Installer, AFolderThatCannotBeWrittenChangesNothingAndKeepsRunning) {
    InDirectory here("/proc");  // not writable, even for root
    auto d = testing_support::Started({ChangedStore()});
    d->Click("ReinstallRegistryKeys1");
    const plat::SettingsSnapshot before = d->Store().Snapshot();
    d->Events().Clear();
    EXPECT_EQ(RunAndExit(*d), -1);
    EXPECT_EQ(d->Events().Lines(),
              std::vector<std::string>{"message: Could not write '/proc/Korveld_Reg.reg' (No such file or directory). "
                                       "The settings were not changed."});
    EXPECT_EQ(d->Store().Snapshot(), before);
    EXPECT_EQ(d->Query("visible", "Form8"), "true");
}

TEST(Installer, AStoreThatCannotBeWrittenChangesNothingAndKeepsRunning) {
    TempDir dir;
    InDirectory here(dir.path());
    auto d = testing_support::Started({ChangedStore()});
    d->Store().SetReadOnly(true);
    d->Click("ReinstallRegistryKeys1");
    const plat::SettingsSnapshot before = d->Store().Snapshot();
    d->Events().Clear();
    EXPECT_EQ(RunAndExit(*d), -1);
    const std::string path = (dir.path() / "Korveld_Reg.reg").string();
    EXPECT_EQ(d->Events().Lines(), std::vector<std::string>{"message: The settings store did not take '" + path +
                                                            "'. The settings were not changed."});
    EXPECT_EQ(d->Store().Snapshot(), before);
    EXPECT_EQ(d->Query("visible", "Form8"), "true");
}

TEST(Installer, APathOfAnyLengthIsWritten) {
    TempDir dir;
    fs::path deep = dir.path();
    for (int i = 0; i < 12; ++i) deep /= std::string(40, static_cast<char>('a' + i));
    fs::create_directories(deep);
    InDirectory here(deep);
    auto d = testing_support::Started();
    EXPECT_GT(d->Query("text", "Form8.Edit1").size(), 500u);
    d->Click("ReinstallRegistryKeys1");
    EXPECT_EQ(RunAndExit(*d), 0);
    EXPECT_TRUE(fs::exists(deep / "Korveld_Reg.reg"));
}

TEST(Installer, TheScriptPathIsTheCurrentFolderOrElseTheBareName) {
    {
        InDirectory here("/");
        EXPECT_EQ(testing_support::Started()->Query("text", "Form8.Edit1"), "/Korveld_Reg.reg");
    }
    // A current folder that was removed cannot be named: the script must not land in "/".
    TempDir dir;
    const fs::path gone = dir.path() / "gone";
    fs::create_directory(gone);
    InDirectory here(gone);
    fs::remove(gone);
    const bool rootHadOne = fs::exists("/Korveld_Reg.reg");
    auto d = testing_support::Started({ChangedStore()});
    EXPECT_EQ(d->Query("text", "Form8.Edit1"), "Korveld_Reg.reg");
    d->Click("ReinstallRegistryKeys1");
    const plat::SettingsSnapshot before = d->Store().Snapshot();
    d->Events().Clear();
    EXPECT_EQ(RunAndExit(*d), -1);
    EXPECT_EQ(d->Events().Lines(), std::vector<std::string>{
                                       "message: Could not write 'Korveld_Reg.reg' (No such file or directory). "
                                       "The settings were not changed."});
    EXPECT_EQ(d->Store().Snapshot(), before);
    if (!rootHadOne) {
        EXPECT_FALSE(fs::exists("/Korveld_Reg.reg"));
    }
}

// Only a regular file takes the script: what else stands in its place is told, kept as it
// is, and neither opening nor reading it back may wait for ever. A script cut short (a
// full disk) is told the same way: no part of it is left, and an earlier script the user
// kept there is as it was, as is one the user made read-only.
TEST(Installer, AScriptThatCannotBeWrittenWholeIsToldAndChangesNothing) {
    static const std::string kEarlier = "Windows Registry Editor Version 5.00\r\n\r\n; my own script, keep me\r\n";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;  // what is left in the script's place
        const char* reason;  // as the message gives it
        bool fullDisk = false;
        bool plainUser = false;
    } cases[] = {
        {"named pipe without a reader", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         fs::file_type::fifo, "it is not a regular file"},
        {"link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         fs::file_type::symlink, "it is not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory,
         "it is not a regular file"},
        {"full disk", [](const fs::path&) {}, fs::file_type::not_found, "File too large", true},
        {"full disk over an earlier script", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << kEarlier; },
         fs::file_type::regular, "File too large", true},
        {"read-only earlier script",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << kEarlier;
             fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
         },
         fs::file_type::regular, "Permission denied", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path place = dir.path() / "Korveld_Reg.reg";
        c.make(place);
        InDirectory here(dir.path());
        auto d = testing_support::Started({ChangedStore()});
        d->Click("ReinstallRegistryKeys1");
        const plat::SettingsSnapshot before = d->Store().Snapshot();
        d->Events().Clear();
        const int code = [&] {
            std::optional<testing_support::FullDisk> full;
            std::optional<testing_support::PermissionsBind> plainUser;
            if (c.fullDisk) full.emplace();
            if (c.plainUser) plainUser.emplace();
            return RunAndExit(*d);
        }();
        EXPECT_EQ(code, -1);
        EXPECT_EQ(d->Events().Lines(), std::vector<std::string>{"message: Could not write '" + place.string() + "' (" +
                                                                c.reason + "). The settings were not changed."});
        EXPECT_EQ(d->Store().Snapshot(), before);
        EXPECT_EQ(fs::symlink_status(place).type(), c.type);
        if (c.type == fs::file_type::regular) {
            EXPECT_EQ(FileText(place), kEarlier);
        }
        EXPECT_EQ((std::set<fs::path>{fs::directory_iterator(dir.path()), fs::directory_iterator()}).size(),
                  c.type == fs::file_type::not_found ? 0u : 1u);
    }
}
