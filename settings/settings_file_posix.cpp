#include "settings_file.h"

#include "own_links.h"
#include "settings_fault.h"
#include "system_error.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the regular file that followOwnLinks found, refusing anything put in its place since.
int openFollowed(const LinkedFile& file, std::error_code& error) {
    // A FIFO or device must not block the open; only a regular file is read.
    const int fd =
        ::open(file.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = lastSystemError();
        return -1;
    }
    struct stat status;
    if (checkOpenedFile(fd, file, status)) {
        ::close(fd);
        error = SettingsFault::NotRegularFile;
        return -1;
    }
    return fd;
}

} // namespace

SettingsLoad LoadSettings(const std::string& path, SegmentMaskTable& masks, bool& invert) {
    const LinkedFile file = followOwnLinks(path);
    SettingsLoad load;
    if (file.error || !file.existing) {
        load.error =
            file.error ? file.error : std::make_error_code(std::errc::no_such_file_or_directory);
        return load;
    }
    const int fd = openFollowed(file, load.error);
    if (fd < 0)
        return load;
    load = readSettings(fd, masks, invert);
    ::close(fd);
    return load;
}

SettingsLoad readSettings(int fd, SegmentMaskTable& masks, bool& invert) {
    return readSettings(
        [fd](unsigned char* buffer, std::size_t size, std::error_code& error) -> std::size_t {
            ssize_t count;
            do {
                count = ::read(fd, buffer, size);
            } while (count < 0 && errno == EINTR);
            if (count < 0) {
                error = lastSystemError();
                return 0;
            }
            return static_cast<std::size_t>(count);
        },
        masks, invert);
}
