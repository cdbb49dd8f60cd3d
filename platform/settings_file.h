#pragma once
// Disk handling of the settings file: reading it whatever it turns out to be, and the
// advisory lock that lets running copies of the program take turns.
#include <chrono>
#include <cstddef>
#include <string>

#include "platform/atomic_file.h"

namespace plat::settings_file {

// The store's own file holds a few hundred bytes; past this size a file is taken as one
// that cannot be read (parsing it whole could exhaust memory), and none is written.
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

enum class ReadState { Missing, Read, Unreadable };
struct ReadResult {
    ReadState state;
    std::string content;                    // when Read
    atomic_file::FileIdentity identity{};   // when Read: the state of the file read
};
// `path` has its links resolved (atomic_file::ResolveLinks): a link left at its end is
// not followed. Missing: nothing there (or a folder on the way is missing); Unreadable:
// something is there but cannot be read as a regular file (a folder, a FIFO, a device,
// a link, no permission, a read error, a file past kLargestFile). Never opens what is
// not a regular file, and never waits.
ReadResult ReadFile(const std::string& path);

// An exclusive advisory lock on the folder of a file, held for its lifetime. Waits at
// most `patience` for another holder to let go. Where the folder cannot be opened or
// locked at all, the holder goes on unlocked (Held() is true then: nothing stands in
// the way); only a lock that another process keeps past `patience` makes Held() false.
class FolderLock {
public:
    FolderLock(const std::string& filePath, bool createFolder, std::chrono::milliseconds patience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return !timedOut_; }

private:
    int fd_ = -1;
    bool timedOut_ = false;
};

}  // namespace plat::settings_file
