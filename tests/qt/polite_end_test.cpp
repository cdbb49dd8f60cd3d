// The program ended by a logout, a shutdown, Ctrl+C or a display that goes away writes
// the settings change its store refused, as File > Exit writes it: the real program in
// a child process, a real lock on its settings folder, real signals, a real X server.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/file_looks.h"
#include "tests/held_folder_lock.h"
#include "tests/qt/child_process.h"
#include "tests/temp_dir.h"

namespace qtfe::testing {
namespace {

namespace fs = std::filesystem;
using testing_support::HeldFolderLock;
using testing_support::TempDir;

const char kSettingsSection[] = "[Software\\\\Korvel PCB Design, Inc.\\\\PCB Marvane]\n";

using testing_support::ReadRaw;

bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The program on a settings file that says calculator 5, run until the store refused
// a change because another process keeps the lock on the settings folder: from the
// start (the windows' creation's own write is refused, before the event loop runs) or
// from the end of the start-up on (the user's choice of calculator 3 is refused).
class RefusedChange {
public:
    enum class Lock { FromTheStart, AfterTheStartup };

    RefusedChange(Lock lock, bool closeBox, std::map<std::string, std::string> env = {}) : lockFrom_(lock) {
        fs::create_directories(Folder());
        std::ofstream(File()) << kSettingsSection << "Program=5\n";
        if (lock == Lock::FromTheStart) lock_ = std::make_unique<HeldFolderLock>(Folder());
        env["XDG_CONFIG_HOME"] = config_.path().string();
        if (!env.count("QT_QPA_PLATFORM")) env["QT_QPA_PLATFORM"] = "offscreen";
        std::vector<std::string> argv = {MARVANE_ENDED_PROGRAM};
        if (closeBox) argv.push_back("close-box");
        child_ = std::make_unique<ChildProcess>(argv, env);
    }

    // The line the refused value leaves in the file once it is written.
    std::string Written() const { return lockFrom_ == Lock::FromTheStart ? "Marvane_Theme=2" : "Program=3"; }

    // Waits for the refusal, then frees the lock. False, with a failure added, when the
    // child did not tell of it or the value is in the file already.
    bool AwaitRefusalThenFreeTheLock() {
        if (lockFrom_ == Lock::AfterTheStartup) {
            if (!Expect("started")) return false;
            lock_ = std::make_unique<HeldFolderLock>(Folder());
            child_->Input('c');
        }
        if (!Expect("refused")) return false;
        if (HasLine(Settings(), Written())) {
            ADD_FAILURE() << "the refused value is in the file:\n" << Settings();
            return false;
        }
        lock_->Release();
        return true;
    }

    ChildProcess& Child() { return *child_; }
    std::string Settings() const { return ReadRaw(File()); }

private:
    fs::path Folder() const { return config_ / "marvane"; }
    fs::path File() const { return Folder() / "settings.ini"; }
    bool Expect(const std::string& line) {
        const std::optional<std::string> told = child_->NextLine(In(60));
        if (told == line) return true;
        ADD_FAILURE() << "expected \"" << line << "\", the child told " << told.value_or("nothing");
        return false;
    }

    const Lock lockFrom_;
    TempDir config_;
    std::unique_ptr<HeldFolderLock> lock_;
    std::unique_ptr<ChildProcess> child_;  // gone (killed if it still runs) before the lock and the folder
};

void ExpectEndedWritten(const std::optional<int>& status, int code, const std::string& settings,
                        const std::string& written) {
    ASSERT_TRUE(status.has_value()) << "still running at the deadline";
    EXPECT_TRUE(WIFEXITED(*status)) << (WIFSIGNALED(*status) ? "killed by signal " + std::to_string(WTERMSIG(*status))
                                                             : std::string("stopped"));
    if (WIFEXITED(*status)) {
        EXPECT_EQ(WEXITSTATUS(*status), code);
    }
    EXPECT_TRUE(HasLine(settings, written)) << settings;
}

// The signals end every event loop, a modal failure box's too, and the program ends as
// File > Exit ends it (status 0), also when the signal comes before the main event
// loop runs. An exit() from below the program, as Qt's when the display connection
// breaks, still writes the value on its way out.
TEST(PoliteEnd, SignalsAndAnExitWriteTheRefusedValue) {
    using Lock = RefusedChange::Lock;
    struct Case {
        const char* what;
        Lock lock;
        int signal;  // 0: an exit(1) instead
        bool boxOpen;
        int status;
    };
    const Case cases[] = {
        {"SIGTERM over the failure box", Lock::AfterTheStartup, SIGTERM, true, 0},
        {"SIGTERM, the box closed", Lock::AfterTheStartup, SIGTERM, false, 0},
        {"SIGHUP over the failure box", Lock::AfterTheStartup, SIGHUP, true, 0},
        {"SIGINT over the failure box", Lock::AfterTheStartup, SIGINT, true, 0},
        {"exit() over the failure box", Lock::AfterTheStartup, 0, true, 1},
        {"SIGTERM over the windows' creation's failure box", Lock::FromTheStart, SIGTERM, true, 0},
    };
    // Side by side: each start-up waits out its splash.
    std::vector<std::unique_ptr<RefusedChange>> runs;
    for (const Case& c : cases) runs.push_back(std::make_unique<RefusedChange>(c.lock, !c.boxOpen));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        RefusedChange& run = *runs[i];
        SCOPED_TRACE(c.what);
        if (!run.AwaitRefusalThenFreeTheLock()) continue;
        if (c.signal != 0) run.Child().Signal(c.signal);
        else run.Child().Input('x');
        const std::optional<int> status = run.Child().Wait(In(30));
        ExpectEndedWritten(status, c.status, run.Settings(), run.Written());
    }
}

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((fs::path(dir) / name).c_str(), X_OK) == 0) return (fs::path(dir) / name).string();
    return {};
}

// The X server goes away under the running program, its failure box open: Qt's xcb
// platform says the connection broke and calls exit(), which writes the change.
TEST(PoliteEnd, ADisplayThatGoesAwayStillWritesTheRefusedValue) {
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    // The server prints its display number once it takes connections.
    auto server = std::make_unique<ChildProcess>(
        std::vector<std::string>{xvfb, "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
        std::map<std::string, std::string>{}, /*quiet=*/true);
    const std::optional<std::string> display = server->NextLine(In(30));
    ASSERT_TRUE(display.has_value()) << "Xvfb did not start";

    RefusedChange run(RefusedChange::Lock::AfterTheStartup, /*closeBox=*/false,
                      {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":" + *display}});
    if (!run.AwaitRefusalThenFreeTheLock()) return;
    server->Signal(SIGTERM);
    server->Wait(In(30));
    const std::optional<int> status = run.Child().Wait(In(30));
    ExpectEndedWritten(status, 1, run.Settings(), run.Written());
}

}  // namespace
}  // namespace qtfe::testing
