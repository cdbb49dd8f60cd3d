#pragma once
// Replacing a file so that readers see either the old or the whole new one, never a
// part: the new content goes into a temporary file beside it, is synced and then
// renamed over it. Used for the settings file and for the documents the program saves.
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

namespace plat::atomic_file {

// Which file a path is, and in which state: a file replaced or written since differs.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedSeconds = 0;
    long nanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const struct stat& info);
// The identity of the file `path` names (links followed); nullopt when there is none.
std::optional<FileIdentity> Identify(const std::string& path);

// Failures of a replace that have no errno of their own.
constexpr int kNotARegularFile = -1;   // the name is taken by a FIFO, a device, a socket or a folder
constexpr int kFolderLinkBroken = -2;  // a folder on the way is a symbolic link to nothing
// The reason a replace failed, as a user reads it: strerror's text, or one of the above.
std::string Reason(int error);

// The outcome of a replace: `error` is the errno of the step that failed (or one of the
// codes above), 0 on success; `identity` is the new file's.
struct Replaced {
    int error = 0;
    FileIdentity identity{};
    explicit operator bool() const { return error == 0; }
};

// The file a path names once symbolic links are followed (a dangling link
// gives the path it points to); the path itself when it is no link. Where a link is not
// followed (a loop; with root's own rights, a user's link to what the user does not own)
// the path ends at that link, which ReplaceAtomically refuses as no regular file.
std::string ResolveLinks(const std::string& path);

// What to do with a file in the way that the user may not write.
enum class ReadOnlyFile { Replace, Refuse };

// Writes `content` to a temporary file beside the file `path` names (a symbolic link is
// written through to its target), syncs it and renames it over that file. Creates the
// folder when it is missing. Run as root, it works with the rights of the user who owns
// the folder (file_rights::FolderOwnerRights). The new file keeps the permissions of the
// file it replaces, and its owner and group where the process may: otherwise it is the
// process's, with the old group where the process is in it. A file that did not exist
// gets `newFileMode`, less the umask. Only a regular file is ever replaced: anything else
// at `path` fails the replace with kNotARegularFile, untouched and never opened. A
// read-only file in the way is replaced or, when asked, refused with EACCES, as writing
// into it would be.
// On failure the temporary file is removed and nothing at `path` changes.
Replaced ReplaceAtomically(const std::string& path, std::string_view content, mode_t newFileMode = 0600,
                           ReadOnlyFile readOnly = ReadOnlyFile::Replace);

// Creates the folder `folder` and any missing folder above it; 0 or the failure, as in
// Replaced.
int CreateFolders(const std::string& folder);

// Whether ReplaceAtomically may put a new file at `path`: its folder takes new files.
bool FolderTakesFiles(const std::string& path);

// Removes temporary files that ReplaceAtomically left beside `path` when it was killed
// mid-write; no other file. Call only while no other writer of `path` is at work.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace plat::atomic_file
