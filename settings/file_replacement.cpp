#include "file_replacement.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same bound the kernel puts on a chain of symbolic links.
constexpr int MaxLinkHops = 40;
constexpr int TemporaryNameAttempts = 100;

// Where the content goes after symbolic links are followed, and the file it replaces.
struct Target {
    std::filesystem::path path;
    std::optional<struct stat> existing;
};

// Follows a chain of symbolic links to the file that is replaced or created. Anything but a
// regular file or a missing one at the end of the chain gives nothing.
std::optional<Target> resolveTarget(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return Target{current, std::nullopt};
            return std::nullopt;
        }
        if (S_ISREG(status.st_mode))
            return Target{current, status};
        if (!S_ISLNK(status.st_mode))
            return std::nullopt;
        std::error_code error;
        const std::filesystem::path linked = std::filesystem::read_symlink(current, error);
        if (error)
            return std::nullopt;
        current = current.parent_path() / linked;
    }
    return std::nullopt;
}

// Root may write anything, so a file that has no write permission bit counts as read-only too.
bool mayWrite(const Target& target) {
    if (!target.existing)
        return true;
    return (target.existing->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(target.path.c_str(), W_OK) == 0;
}

// A new hidden file beside the target, created with 0666 less the umask like any new file.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand random(static_cast<unsigned>(
        ::getpid() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
    // A shortened stem keeps the temporary name within the file name limit.
    const std::string stem = "." + target.filename().string().substr(0, 200) + ".tmp";
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        std::string name = stem;
        for (int i = 0; i < 8; ++i)
            name += letters[random() % (sizeof letters - 1)];
        temporary = folderOf(target) / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Owner and group are kept where the writer may give them away, else the group alone. Returns
// whether the group was kept.
bool keepOwnership(int fd, const struct stat& old) {
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// The replacement takes over the permission bits of the file it replaces, and its owner and group
// where the system allows that. When the group cannot be kept, the writer's group that takes its
// place gets no permissions, so that no one gains access by the replacement.
bool adoptAttributes(int fd, const Target& target) {
    if (!target.existing)
        return true;
    const struct stat& old = *target.existing;
    const mode_t groupBits = S_IRWXG;
    const mode_t mode =
        keepOwnership(fd, old) ? old.st_mode & 07777 : old.st_mode & 07777 & ~groupBits;
    // The mode is set after the owner because a change of owner clears the set-user-ID bit.
    return ::fchmod(fd, mode) == 0;
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is left as it is.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

enum class Outcome { Written, Failed, FolderRefused };

// A folder the writer may not change, or a sticky one holding another user's file, refuses the
// new file or the rename; any other failure is the disk's or the file's.
Outcome failureFrom(int error) {
    return error == EACCES || error == EPERM ? Outcome::FolderRefused : Outcome::Failed;
}

Outcome replaceThroughTemporary(const Target& target, std::string_view content) {
    std::filesystem::path temporary;
    const int fd = createTemporary(target.path, temporary);
    if (fd < 0)
        return failureFrom(errno);
    bool complete = adoptAttributes(fd, target) && writeAll(fd, content) && ::fsync(fd) == 0;
    complete = ::close(fd) == 0 && complete;
    if (!complete) {
        ::unlink(temporary.c_str());
        return Outcome::Failed;
    }
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failureFrom(error);
    }
    syncFolder(folderOf(target.path));
    return Outcome::Written;
}

// The file is emptied before it is written, so a failure part-way leaves it short, not mixed.
bool rewriteInPlace(const Target& target, std::string_view content) {
    if (!target.existing)
        return false;
    // The file must still be the one that was checked: not a link put in its place since.
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    bool complete = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                    status.st_dev == target.existing->st_dev &&
                    status.st_ino == target.existing->st_ino && ::ftruncate(fd, 0) == 0 &&
                    writeAll(fd, content) && ::fsync(fd) == 0;
    complete = ::close(fd) == 0 && complete;
    return complete;
}

} // namespace

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool ReplaceFileContent(const std::string& path, std::string_view content) {
    if (path.empty())
        return false;
    const std::optional<Target> target = resolveTarget(path);
    if (!target || !mayWrite(*target))
        return false;
    switch (replaceThroughTemporary(*target, content)) {
    case Outcome::Written:
        return true;
    case Outcome::FolderRefused:
        return rewriteInPlace(*target, content);
    case Outcome::Failed:
        return false;
    }
    return false;
}
