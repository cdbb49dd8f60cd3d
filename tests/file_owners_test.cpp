// Whose files the program's writes leave, and with whose rights it writes them: a plain
// user's save goes through whoever left the file; run as root on a user's files (through
// sudo), every step is the user's, whatever the user swaps in meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/folder_owner_rights.h"
#include "platform/settings_store.h"
#include "file_looks.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadRaw;
using testing_support::Entries;
using testing_support::StatOf;

// A user and groups that are not root's, as a user's own files have them.
constexpr uid_t kUser = 1001;
constexpr gid_t kGroup = 1001;
constexpr gid_t kOtherGroup = 1002;  // the user is in it when a test says so

void Own(const fs::path& path, uid_t user, gid_t group) {
    if (::lchown(path.c_str(), user, group) != 0) throw std::runtime_error("cannot chown " + path.string());
}

void WriteFile(const fs::path& path, const std::string& content, uid_t user, gid_t group, mode_t mode) {
    std::ofstream(path, std::ios::binary) << content;
    Own(path, user, group);
    fs::permissions(path, static_cast<fs::perms>(mode));
}

// A folder "home" in `dir` that the user owns; `dir` itself may be passed through.
struct UsersHome {
    testing_support::TempDir dir;
    fs::path home = dir / "home";
    UsersHome() {
        fs::permissions(dir.path(), static_cast<fs::perms>(0755));
        fs::create_directory(home);
        Own(home, kUser, kGroup);
    }
};

// Makes this (child) process the plain user, in its own group and `groups`.
bool BecomePlainUser(std::vector<gid_t> groups = {}) {
    groups.push_back(kGroup);
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(kGroup) == 0 && ::setuid(kUser) == 0;
}

// Runs `body` in a child process as the plain user, in its own group and `groups`; the
// child's exit status, or -1 when it could not become the user or died.
int AsPlainUser(const std::function<int()>& body, std::vector<gid_t> groups = {}) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (!BecomePlainUser(std::move(groups))) ::_exit(125);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 125) return -1;
    return WEXITSTATUS(status);
}

constexpr char kDamaged[] = "[Software\\\\Test]\nUnits=0\n[no key\n";
constexpr char kSaved[] = "[Software\\\\Test]\nUnits=1\n";

// A settings file that an earlier run through sudo left as root's, or in a group the
// user is not in, is saved again by the plain user: the new file is the user's, in the
// old group where the user is in it, with the old mode. Its damaged lines' copy goes the
// same way over a ".bad" copy left the same.
TEST(FileOwners, APlainUsersChangeIsSavedWhoeverLeftTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it leaves files of other owners for a plain user";
    struct Case {
        const char* left;
        uid_t owner;
        gid_t group;
        gid_t savedGroup;
    };
    const Case cases[] = {
        {"as root's by a run through sudo", 0, 0, kGroup},
        {"as the user's in root's group", kUser, 0, kGroup},
        {"as root's in a group the user is in", 0, kOtherGroup, kOtherGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        UsersHome user;
        const fs::path file = user.home / "settings.ini", copy = user.home / "settings.ini.bad";
        WriteFile(file, kDamaged, c.owner, c.group, 0644);
        WriteFile(copy, "an older copy", c.owner, c.group, 0644);

        const int status = AsPlainUser(
            [&] { return plat::FileBackend(file.string()).Write("Software\\Test", "Units", "1") ? 0 : 1; },
            {kOtherGroup});
        ASSERT_NE(status, -1) << "the child could not run as the plain user";
        EXPECT_EQ(status, 0) << "the change was refused";
        EXPECT_EQ(ReadRaw(file), kSaved);
        EXPECT_EQ(ReadRaw(copy), kDamaged);
        for (const fs::path& p : {file, copy}) {
            EXPECT_EQ(StatOf(p).st_uid, kUser) << p;
            EXPECT_EQ(StatOf(p).st_gid, c.savedGroup) << p;
            EXPECT_EQ(StatOf(p).st_mode & 07777, 0644u) << p;
        }
        EXPECT_EQ(Entries(user.home), (std::set<fs::path>{file, copy}));
    }
}

// Root, writing on a user's behalf (a run through sudo), leaves the user's files the
// user's: a replaced file keeps its owner and group, and a new file or folder is the
// user's.
TEST(FileOwners, RootKeepsAUsersFilesTheUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it writes a file owned by another user";
    UsersHome user;
    const fs::path file = user.home / "settings.ini";
    WriteFile(file, "", kUser, kGroup, 0600);

    // The settings store's own change, as the program run through sudo makes it.
    ASSERT_TRUE(plat::FileBackend(file.string()).Write("Software\\Test", "Units", "1"));
    EXPECT_EQ(ReadRaw(file), "[Software\\\\Test]\nUnits=1\n");
    EXPECT_EQ(StatOf(file).st_uid, kUser);
    EXPECT_EQ(StatOf(file).st_gid, kGroup);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0600u);

    const fs::path made = user.home / ".config" / "marvane" / "settings.ini.bad";
    ASSERT_TRUE(plat::atomic_file::ReplaceAtomically(made.string(), "new"));
    for (const fs::path& p : {user.home / ".config", user.home / ".config" / "marvane", made}) {
        EXPECT_EQ(StatOf(p).st_uid, kUser) << p;
        EXPECT_EQ(StatOf(p).st_gid, kGroup) << p;
    }
}

// A user the password database knows works in the groups the databases give, not in
// its folder's: a file made for "nobody" in its folder of another group is in nobody's.
TEST(FileOwners, AKnownUsersNewFileIsInTheUsersOwnGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it writes for another user";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) GTEST_SKIP() << "no user 'nobody' here";
    UsersHome user;
    Own(user.home, nobody->pw_uid, kGroup);
    const fs::path made = user.home / "form.pdf";
    ASSERT_TRUE(plat::atomic_file::ReplaceAtomically(made.string(), "%PDF-"));
    EXPECT_EQ(StatOf(made).st_uid, nobody->pw_uid);
    EXPECT_EQ(StatOf(made).st_gid, nobody->pw_gid);
}

// Run as root on a user's settings, a link the user made is followed only to what the
// user may read and write: one to a system file is neither read (its copy would go to
// the user) nor replaced.
TEST(FileOwners, RootFollowsAUsersLinkOnlyToWhatTheUserMayUse) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it follows a user's link as root";
    UsersHome user;
    const std::string system = "root:secret\n[no key\n";
    WriteFile(user.dir / "shadow", system, 0, 0, 0600);
    WriteFile(user.home / "own.ini", "[Software\\\\Test]\nUnits=0\n", kUser, kGroup, 0600);

    for (const char* target : {"../shadow", "own.ini"}) {
        SCOPED_TRACE(target);
        const fs::path link = user.home / "settings.ini";
        fs::remove(link);
        fs::create_symlink(target, link);
        Own(link, kUser, kGroup);
        plat::FileBackend store(link.string());
        const bool own = std::string(target) == "own.ini";
        EXPECT_EQ(store.Read("Software\\Test", "Units").has_value(), own);
        EXPECT_EQ(store.Write("Software\\Test", "Units", "1"), own);
        EXPECT_EQ(plat::atomic_file::ReplaceAtomically(link.string(), "%PDF-").error == 0, own);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_EQ(ReadRaw(user.dir / "shadow"), system);
    EXPECT_EQ(ReadRaw(user.home / "own.ini"), "%PDF-");
    EXPECT_FALSE(fs::exists(user.home / "settings.ini.bad"));
}

// The user's link "settings.ini -> x/settings.ini" while the user holds the lock on "x":
// root's change waits, and meanwhile the user puts a link to a root-only folder in place
// of "x" and lets go. Root reads nothing the user could not, makes nothing in that folder
// and leaves its file as it was, whether the folder's files can be read by all or by
// root alone.
TEST(FileOwners, ARootRunNeverWritesThroughALinkSwappedInWhileItWaits) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: a plain user's process acts against a run as root";
    for (const auto& [rootFolderMode, modeText] : {std::pair<mode_t, const char*>{0755, "0755"}, {0700, "0700"}}) {
        SCOPED_TRACE(std::string("root-only folder of mode ") + modeText);
        UsersHome user;
        const fs::path x = user.home / "x", link = user.home / "settings.ini";
        fs::create_directory(x);
        Own(x, kUser, kGroup);
        WriteFile(x / "settings.ini", "[Software\\\\Test]\nUnits=0\n", kUser, kGroup, 0600);
        fs::create_symlink("x/settings.ini", link);
        Own(link, kUser, kGroup);
        const fs::path rootOnly = user.dir / "root-only";
        fs::create_directory(rootOnly);
        fs::permissions(rootOnly, static_cast<fs::perms>(rootFolderMode));
        const std::string system = "root:secret\n[no key\n";  // damaged: a ".bad" copy would be made
        WriteFile(rootOnly / "settings.ini", system, 0, 0, 0644);

        plat::FileBackend store(link.string());
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        const pid_t swapper = ::fork();
        ASSERT_GE(swapper, 0);
        if (swapper == 0) {
            ::close(told[0]);
            if (!BecomePlainUser()) ::_exit(2);
            const int lock = ::open(x.c_str(), O_RDONLY | O_DIRECTORY);
            if (lock < 0 || ::flock(lock, LOCK_EX) != 0 || ::write(told[1], "l", 1) != 1) ::_exit(3);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));  // root's change is waiting by now
            if (::rename(x.c_str(), (user.home / "x.old").c_str()) != 0 || ::symlink(rootOnly.c_str(), x.c_str()) != 0)
                ::_exit(4);
            ::_exit(0);  // lets go of the lock
        }
        ::close(told[1]);
        pollfd locked{told[0], POLLIN, 0};
        char byte = 0;
        const bool held = ::poll(&locked, 1, 10000) == 1 && ::read(told[0], &byte, 1) == 1;
        ::close(told[0]);
        EXPECT_TRUE(held) << "the user's process did not take the lock";
        const bool written = held && store.Write("Software\\Test", "Units", "1");
        int status = 0;
        ASSERT_EQ(::waitpid(swapper, &status, 0), swapper);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the user's process failed at step " << WEXITSTATUS(status);

        EXPECT_FALSE(written);
        EXPECT_EQ(ReadRaw(rootOnly / "settings.ini"), system);
        EXPECT_EQ(StatOf(rootOnly / "settings.ini").st_uid, 0u);
        EXPECT_EQ(Entries(rootOnly), std::set<fs::path>{rootOnly / "settings.ini"});
        EXPECT_EQ(ReadRaw(user.home / "x.old" / "settings.ini"), "[Software\\\\Test]\nUnits=0\n");
    }
}

// The user's rights are the calling thread's alone, and only while the scope lives: the
// program's other threads keep root's.
TEST(FileOwners, TheUsersRightsAreTheCallingThreadsAloneWhileTheyLast) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it takes a user's rights";
    UsersHome user;
    const fs::path rootsFile = user.dir / "root-only";
    WriteFile(rootsFile, "root's", 0, 0, 0600);
    const auto opens = [&] {
        const int fd = ::open(rootsFile.c_str(), O_RDONLY);
        if (fd >= 0) ::close(fd);
        return fd >= 0;
    };
    // Started before: a thread started inside would begin with the user's rights.
    std::promise<void> asked;
    std::future<bool> otherThreadOpens = std::async(std::launch::async, [&, ask = asked.get_future()]() mutable {
        ask.wait();
        return opens();
    });
    {
        const plat::file_rights::FolderOwnerRights rights((user.home / "settings.ini").string());
        ASSERT_TRUE(rights.Taken());
        EXPECT_FALSE(plat::file_rights::ActingAsRoot());
        EXPECT_FALSE(opens());
        asked.set_value();
        EXPECT_TRUE(otherThreadOpens.get());
        // Root's own folders, asked for inside, change nothing.
        const plat::file_rights::FolderOwnerRights inner((user.dir / "file").string());
        EXPECT_FALSE(opens());
    }
    EXPECT_TRUE(plat::file_rights::ActingAsRoot());
    EXPECT_TRUE(opens());
    const plat::file_rights::FolderOwnerRights roots((user.dir / "file").string());
    EXPECT_TRUE(plat::file_rights::ActingAsRoot());
}

}  // namespace
