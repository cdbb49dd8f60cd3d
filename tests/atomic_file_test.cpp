// Replacing a file whole: a name as long as the file system takes still has room for
// its temporary beside it; only a regular file is ever replaced, and a replaced or new
// file stays its owner's, also when root does the writing.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/settings_store.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace af = plat::atomic_file;

std::string ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<fs::path> Entries(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

struct stat StatOf(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) throw std::runtime_error("no " + path.string());
    return info;
}

// A user and group that are not root's, as a user's own files have them.
constexpr uid_t kUser = 1001;
constexpr gid_t kGroup = 1001;

// A folder "home" in `dir` that the user owns.
fs::path UsersHome(const testing_support::TempDir& dir) {
    const fs::path home = dir / "home";
    fs::create_directory(home);
    if (::chown(home.c_str(), kUser, kGroup) != 0) throw std::runtime_error("cannot give the folder to the user");
    return home;
}

TEST(AtomicFile, ATargetWithTheLongestNameIsReplacedWhole) {
    testing_support::TempDir dir;
    const std::string name(NAME_MAX - 4, 'n');
    const fs::path target = dir / (name + ".pdf");
    for (const char* content : {"the first", "the second"}) {
        const af::Replaced replaced = af::ReplaceAtomically(target.string(), content);
        ASSERT_TRUE(replaced) << std::strerror(replaced.error);
        EXPECT_EQ(ReadRaw(target), content);
    }
    EXPECT_EQ(Entries(dir.path()), std::set<fs::path>{target});
}

// A FIFO, a device, a socket or a folder under the name is left as it is, directly or at
// the end of a link: it is never opened (a FIFO would wait, a device could act) and never
// replaced by a regular file.
TEST(AtomicFile, OnlyARegularFileIsReplaced) {
    struct Case {
        const char* what;
        std::function<bool(const fs::path&)> make;  // false: cannot be made here
        mode_t kind;
    };
    const Case cases[] = {
        {"named pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, S_IFIFO},
        {"character device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         S_IFCHR},
        {"socket",
         [](const fs::path& p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return bound;
         },
         S_IFSOCK},
        {"folder", [](const fs::path& p) { return fs::create_directory(p); }, S_IFDIR},
    };
    for (bool throughLink : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (throughLink ? " behind a link" : ""));
            testing_support::TempDir dir;
            const fs::path node = dir / "form.pdf";
            if (!c.make(node)) {
                std::cout << "skipped: a " << c.what << " cannot be made here (" << std::strerror(errno) << ")\n";
                continue;
            }
            const fs::path named = throughLink ? dir / "link.pdf" : node;
            if (throughLink) fs::create_symlink("form.pdf", named);
            const std::set<fs::path> before = Entries(dir.path());
            ::alarm(10);  // a FIFO opened for writing would wait for a reader
            const af::Replaced replaced = af::ReplaceAtomically(named.string(), "%PDF-");
            ::alarm(0);
            EXPECT_EQ(replaced.error, af::kNotARegularFile);
            EXPECT_EQ(af::Reason(replaced.error), "it is not a regular file");
            EXPECT_EQ(StatOf(node).st_mode & S_IFMT, c.kind);
            EXPECT_EQ(Entries(dir.path()), before) << "nothing is left beside it";
        }
    }
}

// A Documents folder that is a link to a folder since removed says so, rather than
// that the file exists.
TEST(AtomicFile, AFolderLinkToNothingIsToldAsSuch) {
    testing_support::TempDir dir;
    fs::create_symlink("removed", dir / "Documents");
    for (const char* path : {"Documents/form.pdf", "Documents/deeper/form.pdf"}) {
        const af::Replaced replaced = af::ReplaceAtomically((dir / path).string(), "%PDF-");
        EXPECT_EQ(replaced.error, af::kFolderLinkBroken) << path;
        EXPECT_EQ(af::Reason(replaced.error), "its folder is a symbolic link to nothing");
    }
    EXPECT_FALSE(fs::exists(dir / "removed"));
}

// Root, writing on a user's behalf (a run through sudo), leaves the user's files the
// user's: a replaced file keeps its owner and group, and a new file or folder takes
// those of the folder it is made in.
TEST(AtomicFile, RootKeepsAUsersFilesTheUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it writes a file owned by another user";
    testing_support::TempDir dir;
    const fs::path home = UsersHome(dir);
    const fs::path file = home / "settings.ini";
    std::ofstream(file) << "";
    ASSERT_EQ(::chown(file.c_str(), kUser, kGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);

    // The settings store's own change, as the program run through sudo makes it.
    ASSERT_TRUE(plat::FileBackend(file.string()).Write("Software\\Test", "Units", "1"));
    EXPECT_EQ(ReadRaw(file), "[Software\\\\Test]\nUnits=1\n");
    EXPECT_EQ(StatOf(file).st_uid, kUser);
    EXPECT_EQ(StatOf(file).st_gid, kGroup);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0600u);

    const fs::path made = home / ".config" / "marvane" / "settings.ini.bad";
    ASSERT_TRUE(af::ReplaceAtomically(made.string(), "new"));
    for (const fs::path& p : {home / ".config", home / ".config" / "marvane", made}) {
        EXPECT_EQ(StatOf(p).st_uid, kUser) << p;
        EXPECT_EQ(StatOf(p).st_gid, kGroup) << p;
    }
}

// Run as root on a user's settings, a link the user made is followed only to the user's
// own file: one to a system file is neither read (its copy would go to the user) nor
// replaced.
TEST(AtomicFile, RootFollowsAUsersLinkOnlyToTheUsersOwnFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it follows a user's link as root";
    testing_support::TempDir dir;
    const fs::path home = UsersHome(dir);
    const std::string system = "root:secret\n[no key\n";
    std::ofstream(dir / "shadow") << system;
    ASSERT_EQ(::chmod((dir / "shadow").c_str(), 0600), 0);
    std::ofstream(home / "own.ini") << "[Software\\\\Test]\nUnits=0\n";
    ASSERT_EQ(::chown((home / "own.ini").c_str(), kUser, kGroup), 0);

    for (const char* target : {"../shadow", "own.ini"}) {
        SCOPED_TRACE(target);
        const fs::path link = home / "settings.ini";
        fs::remove(link);
        fs::create_symlink(target, link);
        ASSERT_EQ(::lchown(link.c_str(), kUser, kGroup), 0);
        plat::FileBackend store(link.string());
        const bool own = std::string(target) == "own.ini";
        EXPECT_EQ(store.Read("Software\\Test", "Units").has_value(), own);
        EXPECT_EQ(store.Write("Software\\Test", "Units", "1"), own);
        EXPECT_EQ(af::ReplaceAtomically(link.string(), "%PDF-").error == 0, own);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_EQ(ReadRaw(dir / "shadow"), system);
    EXPECT_EQ(ReadRaw(home / "own.ini"), "%PDF-");
    EXPECT_FALSE(fs::exists(home / "settings.ini.bad"));
}

// A plain user's replace that could not keep the file's group (one the user is not in)
// is refused rather than taking the file over.
TEST(AtomicFile, AReplaceThatCannotKeepTheOwnerIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: it sets up a file of another group for a plain user";
    testing_support::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const fs::path file = dir / "settings.ini";
    std::ofstream(file) << "kept";
    ASSERT_EQ(::chown(file.c_str(), kUser, 0), 0);  // the user's file in root's group
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The plain user, in its own group only.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kGroup) != 0 || ::setuid(kUser) != 0) ::_exit(2);
        const af::Replaced replaced = af::ReplaceAtomically(file.string(), "taken over");
        ::_exit(replaced.error == EPERM ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadRaw(file), "kept");
    EXPECT_EQ(StatOf(file).st_gid, 0u);
    EXPECT_EQ(Entries(dir.path()), std::set<fs::path>{file});
}

}  // namespace
