#include "platform/settings_file.h"

#include <cerrno>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::settings_file {

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const fs::path& target) {
    fs::path folder = target.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

ReadResult ReadFile(const std::string& path) {
    // The kind is known before the open: opening some devices acts on its own (a tape
    // rewinds, a watchdog arms).
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0) {
        bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? ReadState::Missing : ReadState::Unreadable, {}};
    }
    if (!S_ISREG(named.st_mode)) return {ReadState::Unreadable, {}};
    // O_NONBLOCK: a FIFO put in the file's place since would otherwise wait for a writer
    // for ever; what was opened is checked again below.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? ReadState::Missing : ReadState::Unreadable, {}};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > kLargestFile) {
        ::close(fd);
        return {ReadState::Unreadable, {}};
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || content.size() + static_cast<std::size_t>(got) > kLargestFile) {
            ::close(fd);
            return {ReadState::Unreadable, {}};
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return {ReadState::Read, std::move(content), atomic_file::IdentityOf(info)};
}

FolderLock::FolderLock(const std::string& filePath, bool createFolder, std::chrono::milliseconds patience) {
    const fs::path folder = FolderOf(fs::path(filePath));
    if (createFolder) atomic_file::CreateFolders(folder.string());
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    // A folder its owner may write but not list cannot be opened: a lock file in it stands
    // in, which every copy of the program in the same case takes.
    // Only a regular file of that name is opened, never through a link: opening a device
    // can act on its own.
    if (fd_ < 0 && errno == EACCES) {
        const fs::path lockFile = folder / ".marvane.lock";
        struct stat info {};
        if (::lstat(lockFile.c_str(), &info) != 0 || S_ISREG(info.st_mode))
            fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    if (fd_ < 0) return;
    // flock cannot wait with a time limit: try, and try again after short pauses.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return;  // no locking here: go on unlocked
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(25));
    }
    timedOut_ = true;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace plat::settings_file
