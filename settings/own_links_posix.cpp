#include "own_links.h"

#include "settings_fault.h"
#include "system_error.h"

#include <cerrno>

#include <unistd.h>

namespace {

// The same bound the kernel puts on a chain of symbolic links.
constexpr int MaxLinkHops = 40;

} // namespace

LinkedFile followOwnLinks(const std::filesystem::path& path) {
    LinkedFile file{path, std::nullopt, {}};
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status;
        if (::lstat(file.path.c_str(), &status) != 0) {
            // A file in the way of a folder on the path means no file there either.
            if (errno != ENOENT && errno != ENOTDIR)
                file.error = lastSystemError();
            return file;
        }
        if (S_ISREG(status.st_mode)) {
            file.existing = status;
            return file;
        }
        if (!S_ISLNK(status.st_mode)) {
            file.error = SettingsFault::NotRegularFile;
            return file;
        }
        if (status.st_uid != ::geteuid()) {
            file.error = SettingsFault::ForeignLink;
            return file;
        }
        std::error_code error;
        const std::filesystem::path linked = std::filesystem::read_symlink(file.path, error);
        if (error) {
            file.error = error;
            return file;
        }
        file.path = file.path.parent_path() / linked;
    }
    file.error = systemError(ELOOP);
    return file;
}

std::error_code checkOpenedFile(NativeFile file, const LinkedFile& found, FileStatus& now) {
    if (::fstat(file, &now) != 0)
        return lastSystemError();
    if (!S_ISREG(now.st_mode) || now.st_dev != found.existing->st_dev ||
        now.st_ino != found.existing->st_ino)
        return SettingsFault::NotRegularFile;
    return {};
}
