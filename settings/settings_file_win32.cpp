#include "settings_file.h"

#include "own_links.h"
#include "settings_fault.h"
#include "system_error.h"
#include "win32_files.h"

#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace {

// Opens the regular file that followOwnLinks found, refusing anything put in its place since.
OwnedHandle openFollowed(const LinkedFile& file, std::error_code& error) {
    OwnedHandle handle =
        openSettingsFile(file.path, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN);
    if (!handle) {
        error = lastSystemError();
        return nullptr;
    }
    FileStatus status;
    if (checkOpenedFile(handle.get(), file, status)) {
        error = SettingsFault::NotRegularFile;
        return nullptr;
    }
    return handle;
}

} // namespace

SettingsLoad LoadSettings(const std::string& path, SegmentMaskTable& masks, bool& invert) {
    SettingsLoad load;
    const LinkedFile file = path.empty() ? LinkedFile() : followOwnLinks(nativePath(path));
    if (file.error || !file.existing) {
        load.error =
            file.error ? file.error : std::make_error_code(std::errc::no_such_file_or_directory);
        return load;
    }
    const OwnedHandle handle = openFollowed(file, load.error);
    if (!handle)
        return load;
    return readSettings(
        [&handle](unsigned char* buffer, std::size_t size, std::error_code& error) -> std::size_t {
            DWORD count = 0;
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
            if (!::ReadFile(handle.get(), buffer, wanted, &count, nullptr)) {
                error = lastSystemError();
                return 0;
            }
            return count;
        },
        masks, invert);
}

SettingsLoad readSettings(int fd, SegmentMaskTable& masks, bool& invert) {
    return readSettings(
        [fd](unsigned char* buffer, std::size_t size, std::error_code& error) -> std::size_t {
            const int count =
                ::_read(fd, buffer, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
            // The C runtime's descriptors report errno values, which are the portable ones.
            if (count < 0) {
                error = std::error_code(errno, std::generic_category());
                return 0;
            }
            return static_cast<std::size_t>(count);
        },
        masks, invert);
}
