#include "platform/atomic_file.h"

#include <cctype>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/folder_owner_rights.h"

namespace plat::atomic_file {

namespace fs = std::filesystem;

namespace {

// A temporary file is named ".<name>.marvane-" and six random letters or digits
// (mkostemp's XXXXXX): a name no user gives a file, so that clearing stale ones never
// takes a file of the user's such as ".settings.ini.backup".
constexpr std::string_view kTemporaryMark = "marvane-";
constexpr std::string_view kRandomPart = "XXXXXX";
// The longest file name the file systems take.
constexpr std::size_t kLongestName = NAME_MAX;

// A target whose name is near the longest leaves its temporary the start of its name.
std::string TemporaryPrefix(const fs::path& target) {
    const std::size_t room = kLongestName - kTemporaryMark.size() - kRandomPart.size() - 2;
    return "." + target.filename().string().substr(0, room) + "." + std::string(kTemporaryMark);
}

fs::path FolderOf(const fs::path& target) {
    fs::path folder = target.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// 0 on success, else the errno of the failing write.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The process's umask, read without changing it (umask() would, for a moment, for
// every thread); the usual 022 where the kernel does not tell.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        unsigned mask = 0;
        if (std::sscanf(line.c_str(), "Umask: %o", &mask) == 1) return static_cast<mode_t>(mask);
    }
    return 022;
}

// Keeps the owner and group of the replaced file on its replacement where the process may
// (as root: always); where a user may not, the replacement is the user's, with the old
// group where the user is in it, as a save through a rename is in any editor. Left as it
// was, a file an earlier run through sudo left as root's would never be saved again.
int KeepOwner(int fd, const struct stat& made, const struct stat& replaced) {
    if (made.st_uid == replaced.st_uid && made.st_gid == replaced.st_gid) return 0;
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) == 0) return 0;
    if (errno != EPERM) return errno;
    if (made.st_gid == replaced.st_gid || ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) == 0) return 0;
    return errno == EPERM ? 0 : errno;
}

}  // namespace

std::string Reason(int error) {
    switch (error) {
        case kNotARegularFile: return "it is not a regular file";
        case kFolderLinkBroken: return "its folder is a symbolic link to nothing";
        default: return std::strerror(error);
    }
}

int CreateFolders(const std::string& folderText) {
    fs::path folder(folderText);
    while (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();  // "a/b/"
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    if (::lstat(folder.c_str(), &info) == 0) return S_ISLNK(info.st_mode) ? kFolderLinkBroken : ENOTDIR;
    const fs::path parent = FolderOf(folder);
    if (parent != folder)
        if (int error = CreateFolders(parent.string())) return error;
    if (::mkdir(folder.c_str(), 0777) == 0) return 0;
    // Another process may have made it meanwhile.
    const int error = errno;
    return error == EEXIST && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : error;
}

FileIdentity IdentityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, static_cast<long long>(info.st_mtim.tv_sec),
            info.st_mtim.tv_nsec};
}

std::optional<FileIdentity> Identify(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return IdentityOf(info);
}

namespace {

// With root's own rights (root's files, or a shared folder such as /tmp), a user's link is
// followed only to what that user owns (or, where nothing is there yet, into a folder the
// user owns), as the kernel's protected_symlinks has it in shared folders: a user's link
// cannot make root replace a system file, or copy one out to the user. With a user's
// rights the kernel checks what the link leads to.
bool MayFollow(const fs::path& link, const fs::path& target) {
    if (!file_rights::ActingAsRoot()) return true;
    struct stat linkInfo {}, targetInfo {};
    if (::lstat(link.c_str(), &linkInfo) != 0) return false;
    if (linkInfo.st_uid == 0) return true;
    if (::lstat(target.c_str(), &targetInfo) == 0) return targetInfo.st_uid == linkInfo.st_uid;
    return ::stat(FolderOf(target).c_str(), &targetInfo) == 0 && targetInfo.st_uid == linkInfo.st_uid;
}

}  // namespace

std::string ResolveLinks(const std::string& path) {
    fs::path current(path);
    // The kernel's own limit on links in a row; a loop ends as a link, which no reader or
    // writer here follows.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(current, error)) break;
        fs::path target = fs::read_symlink(current, error);
        if (error) break;
        target = target.is_absolute() ? target : FolderOf(current) / target;
        if (!MayFollow(current, target)) break;
        current = target;
    }
    return current.string();
}

Replaced ReplaceAtomically(const std::string& linkOrFile, std::string_view content, mode_t newFileMode,
                           ReadOnlyFile readOnly) {
    if (linkOrFile.empty()) return {ENOENT};
    const file_rights::FolderOwnerRights rights(linkOrFile);
    if (!rights.Taken()) return {EPERM};
    const std::string path = ResolveLinks(linkOrFile);
    // lstat, not open: opening a device can act (a tape rewinds), and a FIFO waits.
    struct stat existing {};
    const bool exists = ::lstat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return {kNotARegularFile};
    if (readOnly == ReadOnlyFile::Refuse && exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return {EACCES};
    const fs::path target(path);
    const fs::path folder = FolderOf(target);
    if (int error = CreateFolders(folder.string())) return {error};

    std::string tempPath = (folder / (TemporaryPrefix(target) + std::string(kRandomPart))).string();
    int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) return {errno};

    Replaced result;
    struct stat made {};
    if (::fstat(fd, &made) != 0) result.error = errno;
    // The owner first: a change of owner clears the set-id bits that the mode then gives.
    if (!result.error && exists) result.error = KeepOwner(fd, made, existing);
    // mkostemp gives 0600: keep the replaced file's permissions, or give a new one its own.
    const mode_t mode = exists ? existing.st_mode & 07777 : newFileMode & ~CurrentUmask() & 07777;
    if (!result.error && mode != 0600 && ::fchmod(fd, mode) != 0) result.error = errno;
    if (!result.error) result.error = WriteAll(fd, content);
    if (!result.error && ::fsync(fd) != 0) result.error = errno;
    struct stat written {};
    if (!result.error && ::fstat(fd, &written) != 0) result.error = errno;
    if (::close(fd) != 0 && !result.error) result.error = errno;
    if (!result.error && ::rename(tempPath.c_str(), path.c_str()) != 0) result.error = errno;
    if (result.error) {
        ::unlink(tempPath.c_str());
        return result;
    }
    result.identity = IdentityOf(written);

    // Make the rename itself durable; the new file is in place either way.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return result;
}

bool FolderTakesFiles(const std::string& path) {
    // The effective rights, as the replace itself will have them.
    return !path.empty() && ::faccessat(AT_FDCWD, FolderOf(fs::path(path)).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void RemoveStaleTemporaries(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = TemporaryPrefix(target);
    const std::size_t randomLength = kRandomPart.size();
    std::error_code error;
    fs::directory_iterator entries(FolderOf(target), error);
    if (error) return;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + randomLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool random = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i)
            random = random && std::isalnum(static_cast<unsigned char>(name[i]));
        if (random && entry.is_regular_file(error) && !entry.is_symlink(error)) fs::remove(entry.path(), error);
    }
}

}  // namespace plat::atomic_file
