// Replacing a file whole: a name as long as the file system takes still has room for
// its temporary beside it, and only a regular file is ever replaced.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "file_looks.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace af = plat::atomic_file;
using testing_support::ReadRaw;
using testing_support::Entries;
using testing_support::StatOf;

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
    std::string unmade;
    for (bool throughLink : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (throughLink ? " behind a link" : ""));
            testing_support::TempDir dir;
            const fs::path node = dir / "form.pdf";
            if (!c.make(node)) {
                unmade += std::string(" a ") + c.what + " (" + std::strerror(errno) + ")";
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
    if (!unmade.empty()) GTEST_SKIP() << "the other cases passed; these cannot be made here:" << unmade;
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

}  // namespace
