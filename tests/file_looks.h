#pragma once
// What a test looks at in a folder: a file's bytes, the names a folder holds, and what
// lstat says of a name.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

namespace testing_support {

// "" for a file that cannot be read.
inline std::string ReadRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::set<std::filesystem::path> Entries(const std::filesystem::path& folder) {
    return {std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()};
}

// The name itself, not what a link leads to; throws when nothing has it.
inline struct stat StatOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) throw std::runtime_error("no " + path.string());
    return info;
}

}  // namespace testing_support
