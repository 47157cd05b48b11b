#include "file_replacement.h"

#include "own_links.h"
#include "settings_fault.h"
#include "system_error.h"
#include "temporary_names.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Root may write anything, so a file that has no write permission bit counts as read-only too.
std::error_code writeRefusal(const LinkedFile& target) {
    if (!target.existing)
        return {};
    if ((target.existing->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return systemError(EACCES);
    return ::access(target.path.c_str(), W_OK) == 0 ? std::error_code() : lastSystemError();
}

// Removes the temporary files that replacements of this file by this user left behind when they
// were ended part-way. Only regular files older than LeftoverAgeSeconds are taken, so a
// replacement that is still writing its own is left alone; what cannot be removed stays.
void removeLeftovers(int folder, const std::filesystem::path& target) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    const std::string stem = temporaryStem(target.filename().string());
    const std::time_t oldest = std::time(nullptr) - LeftoverAgeSeconds;
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status;
        if (isTemporaryName(entry->d_name, stem) &&
            ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_mtime < oldest)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

// A new hidden file in the folder, created with 0666 less the umask like any new file.
int createTemporary(int folder, const std::filesystem::path& target, std::string& name) {
    const std::string stem = temporaryStem(target.filename().string());
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        name = temporaryName(stem);
        const int fd =
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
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
std::error_code adoptAttributes(int fd, const LinkedFile& target) {
    if (!target.existing)
        return {};
    const struct stat& old = *target.existing;
    const mode_t groupBits = S_IRWXG;
    const mode_t mode =
        keepOwnership(fd, old) ? old.st_mode & 07777 : old.st_mode & 07777 & ~groupBits;
    // The mode is set after the owner because a change of owner clears the set-user-ID bit.
    return ::fchmod(fd, mode) == 0 ? std::error_code() : lastSystemError();
}

// Writes content from the file's start, over whatever is there.
std::error_code writeFromStart(int fd, std::string_view content) {
    off_t offset = 0;
    while (!content.empty()) {
        const ssize_t written = ::pwrite(fd, content.data(), content.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return lastSystemError();
        if (written == 0)
            return systemError(EIO);
        content.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return {};
}

std::error_code syncFile(int fd) {
    return ::fsync(fd) == 0 ? std::error_code() : lastSystemError();
}

// A folder the writer may not change, or a sticky one holding another user's file, refuses the
// new file or the rename; any other failure is the disk's or the file's.
bool folderRefuses(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

std::error_code writeTemporary(int fd, const LinkedFile& target, std::string_view content) {
    if (std::error_code error = adoptAttributes(fd, target))
        return error;
    if (std::error_code error = writeFromStart(fd, content))
        return error;
    return syncFile(fd);
}

// Makes the rename durable; a folder that cannot be opened for reading is left as it is.
void syncFolder(int folder) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes a new file in the folder and renames it over the target; the new file is removed
// again when anything fails.
std::error_code replaceInFolder(int folder, const LinkedFile& target, std::string_view content) {
    removeLeftovers(folder, target.path);
    std::string temporary;
    const int fd = createTemporary(folder, target.path, temporary);
    if (fd < 0)
        return lastSystemError();
    std::error_code error = writeTemporary(fd, target, content);
    if (::close(fd) != 0 && !error)
        error = lastSystemError();
    if (!error &&
        ::renameat(folder, temporary.c_str(), folder, target.path.filename().c_str()) != 0)
        error = lastSystemError();
    if (error) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return error;
    }
    syncFolder(folder);
    return {};
}

std::error_code replaceThroughTemporary(const LinkedFile& target, std::string_view content) {
    // A folder that may only be searched still takes new files, so it is not opened for reading.
    const int folder = ::open(folderOf(target.path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return lastSystemError();
    const std::error_code error = replaceInFolder(folder, target, content);
    ::close(folder);
    return error;
}

// Nothing is cut before the new content is on the disk, so a failure or an end part-way leaves
// the old content, or the new followed by the old one's end, which the reader never reaches.
std::error_code writeOverOldContent(int fd, const LinkedFile& target, std::string_view content) {
    struct stat status;
    if (std::error_code error = checkOpenedFile(fd, target, status))
        return error;
    if (status.st_nlink != 1)
        return SettingsFault::SeveralNames;
    if (std::error_code error = writeFromStart(fd, content))
        return error;
    if (std::error_code error = syncFile(fd))
        return error;
    if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0)
        return lastSystemError();
    return syncFile(fd);
}

std::error_code rewriteInPlace(const LinkedFile& target, std::string_view content) {
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return lastSystemError();
    std::error_code error = writeOverOldContent(fd, target, content);
    if (::close(fd) != 0 && !error)
        error = lastSystemError();
    return error;
}

// Makes a missing folder and the missing ones above it, each for the user alone.
std::error_code makeFolders(const std::filesystem::path& folder) {
    if (folder.empty())
        return {};
    struct stat status;
    if (::stat(folder.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode) ? std::error_code() : systemError(ENOTDIR);
    if (errno != ENOENT)
        return lastSystemError();
    if (const std::error_code error = makeFolders(folder.parent_path()))
        return error;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return lastSystemError();
    return {};
}

} // namespace

std::error_code replaceFileContent(const std::string& path, std::string_view content) {
    if (path.empty())
        return systemError(ENOENT);
    const LinkedFile target = followOwnLinks(path);
    if (target.error)
        return target.error;
    if (std::error_code refusal = writeRefusal(target))
        return refusal;
    const std::error_code error = replaceThroughTemporary(target, content);
    if (folderRefuses(error) && target.existing)
        return rewriteInPlace(target, content);
    return error;
}

std::error_code makeFoldersFor(const std::string& path) {
    return makeFolders(std::filesystem::path(path).parent_path());
}
