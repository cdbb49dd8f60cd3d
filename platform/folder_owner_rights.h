#pragma once
// Whose rights the program's file work runs with. Run as root on another user's files
// (through "sudo -E"), every step on them is done with that user's rights, so that the
// kernel checks each one as it would for the user: nothing the user could not read or
// write is read or written, whatever links are swapped meanwhile, and what is made is
// the user's. The one place that decides this for the settings store and the files the
// program writes.
#include <string>

namespace plat::file_rights {

// While it lives, the calling thread's file work has the rights of the user who owns the
// folder `path` is in: the nearest owner other than root of that folder or of a folder
// above it, since any of them could swap what lies below. Does nothing in a process not
// running as root, for root's own folders, and inside another such scope on the thread.
// Linux file-system ids (setfsuid, setfsgid) and the thread's own group list: other
// threads keep root's rights throughout (a thread started inside would begin with the
// user's, so none is).
class FolderOwnerRights {
public:
    explicit FolderOwnerRights(const std::string& path);
    ~FolderOwnerRights();
    FolderOwnerRights(const FolderOwnerRights&) = delete;
    FolderOwnerRights& operator=(const FolderOwnerRights&) = delete;

    // False when the user's rights were called for and could not be taken: the file work
    // must not go on with root's then.
    bool Taken() const { return taken_; }

private:
    bool taken_ = true;
    bool switched_ = false;
};

// Whether the calling thread's file work runs with root's own rights.
bool ActingAsRoot();

}  // namespace plat::file_rights
