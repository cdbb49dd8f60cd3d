// Replacing a file whole: a name as long as the file system takes still has room for
// its temporary beside it.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(AtomicFile, ATargetWithTheLongestNameIsReplacedWhole) {
    testing_support::TempDir dir;
    const std::string name(NAME_MAX - 4, 'n');
    const fs::path target = dir / (name + ".pdf");
    for (const char* content : {"the first", "the second"}) {
        const plat::atomic_file::Replaced replaced = plat::atomic_file::ReplaceAtomically(target.string(), content);
        ASSERT_TRUE(replaced) << std::strerror(replaced.error);
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
    }
    std::set<fs::path> entries{fs::directory_iterator(dir.path()), fs::directory_iterator()};
    EXPECT_EQ(entries, std::set<fs::path>{target});
}

}  // namespace
