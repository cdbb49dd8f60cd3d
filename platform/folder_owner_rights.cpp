#include "platform/folder_owner_rights.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace plat::file_rights {

namespace fs = std::filesystem;

namespace {

struct Identity {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
};

// What the thread had before it took a user's rights; one scope at a time.
struct RootsRights {
    uid_t fsuid = 0;
    gid_t fsgid = 0;
    std::vector<gid_t> groups;
};
thread_local std::optional<RootsRights> heldForUser;

// The nearest folder on the way up from the one `path` is in whose owner is not root,
// by lstat: a link is the folder its owner made. Lexical, so that no link is followed
// on the way.
std::optional<struct stat> NearestUsersFolder(const std::string& path) {
    std::error_code error;
    fs::path folder = fs::absolute(fs::path(path), error);
    if (error) folder = fs::path(path);
    folder = folder.parent_path();
    for (;;) {
        struct stat info {};
        if (::lstat(folder.c_str(), &info) == 0 && info.st_uid != 0) return info;
        if (!folder.has_relative_path()) return std::nullopt;
        folder = folder.parent_path();
    }
}

// The user's group and groups as the password and group databases give them, looked up
// once per user: the databases are files to parse.
std::optional<Identity> KnownUser(uid_t uid) {
    static std::mutex guard;
    static std::map<uid_t, std::optional<Identity>> known;
    std::lock_guard<std::mutex> lock(guard);
    if (auto found = known.find(uid); found != known.end()) return found->second;

    std::optional<Identity> identity;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd* user = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &user) == 0 && user != nullptr) {
        // The user's own group alone unless the group database answers in full.
        identity = Identity{uid, user->pw_gid, {user->pw_gid}};
        std::vector<gid_t> groups;
        int count = 32;
        for (int tries = 0; tries < 8 && count > 0; ++tries) {
            groups.resize(static_cast<std::size_t>(count));
            if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) >= 0) {
                groups.resize(static_cast<std::size_t>(count));
                identity->groups = std::move(groups);
                break;
            }
        }
    }
    known.emplace(uid, identity);
    return identity;
}

// A user the databases do not know (an id from another machine) has the folder's group
// alone: the one its folder was made with.
Identity OwnerOf(const struct stat& folder) {
    if (std::optional<Identity> user = KnownUser(folder.st_uid)) return *user;
    return {folder.st_uid, folder.st_gid, {folder.st_gid}};
}

// The raw calls change the calling thread alone; the C library's setgroups would change
// every thread of the process.
bool SetThreadGroups(const std::vector<gid_t>& groups) {
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

// setfsuid and setfsgid answer the id in force before the call, and an invalid id leaves
// it: asking with -1 tells whether the change took.
bool SetFsuid(uid_t uid) {
    ::setfsuid(uid);
    return ::setfsuid(static_cast<uid_t>(-1)) == static_cast<int>(uid);
}
bool SetFsgid(gid_t gid) {
    ::setfsgid(gid);
    return ::setfsgid(static_cast<gid_t>(-1)) == static_cast<int>(gid);
}

void GiveBack(const RootsRights& root) {
    // The user id first: back at root's, the thread has root's file capabilities again.
    SetFsuid(root.fsuid);
    SetFsgid(root.fsgid);
    SetThreadGroups(root.groups);
}

}  // namespace

FolderOwnerRights::FolderOwnerRights(const std::string& path) {
    if (heldForUser || ::geteuid() != 0 || path.empty()) return;
    const std::optional<struct stat> folder = NearestUsersFolder(path);
    if (!folder) return;
    const Identity user = OwnerOf(*folder);

    RootsRights root;
    root.fsuid = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
    root.fsgid = static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1)));
    const int count = ::getgroups(0, nullptr);
    root.groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (count < 0 || ::getgroups(count, root.groups.data()) != count) {
        taken_ = false;
        return;
    }
    // The user id last: from then on the thread's file work is the user's, groups and all.
    taken_ = SetThreadGroups(user.groups) && SetFsgid(user.gid) && SetFsuid(user.uid);
    if (!taken_) {
        GiveBack(root);
        return;
    }
    heldForUser = std::move(root);
    switched_ = true;
}

FolderOwnerRights::~FolderOwnerRights() {
    if (!switched_) return;
    GiveBack(*heldForUser);
    heldForUser.reset();
}

bool ActingAsRoot() { return !heldForUser && ::geteuid() == 0; }

}  // namespace plat::file_rights
