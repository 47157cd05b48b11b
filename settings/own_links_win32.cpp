#include "own_links.h"

#include "reparse_point.h"
#include "settings_fault.h"
#include "system_error.h"
#include "win32_files.h"

#include <winioctl.h>

#include <vector>

namespace {

// The bound Windows puts on the reparse points met while opening one name.
constexpr int MaxLinkHops = 63;

OwnedHandle openWithoutFollowing(const std::filesystem::path& path, DWORD access) {
    return ownedHandle(::CreateFileW(
        longPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
        nullptr));
}

// The reparse point's data; empty when it cannot be read.
std::vector<unsigned char> reparseData(HANDLE handle) {
    std::vector<unsigned char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD size = 0;
    if (!::DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                           static_cast<DWORD>(data.size()), &size, nullptr))
        size = 0;
    data.resize(size);
    return data;
}

bool isRegularFile(HANDLE handle, const FileStatus& status) {
    return ::GetFileType(handle) == FILE_TYPE_DISK &&
           (status.attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

LinkedFile followOwnLinks(const std::filesystem::path& path) {
    LinkedFile file{fullPath(path), std::nullopt, {}};
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        const OwnedHandle handle = openWithoutFollowing(file.path, FILE_READ_ATTRIBUTES);
        if (!handle) {
            const DWORD error = ::GetLastError();
            // A file in the way of a folder on the path means no file there either.
            if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
                file.error = systemError(static_cast<int>(error));
            return file;
        }
        // A device, a pipe or a console has no status of a file on a disk to give.
        FileStatus status;
        if (::GetFileType(handle.get()) != FILE_TYPE_DISK) {
            file.error = SettingsFault::NotRegularFile;
            return file;
        }
        if (!statusOf(handle.get(), status)) {
            file.error = lastSystemError();
            return file;
        }
        const bool reparsePoint = (status.attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        const ReparsePoint meaning = reparsePoint
                                         ? readReparsePoint(reparseData(handle.get()), file.path)
                                         : ReparsePoint{ReparsePoint::Kind::File, {}};
        if (meaning.kind == ReparsePoint::Kind::File) {
            if (!isRegularFile(handle.get(), status))
                file.error = SettingsFault::NotRegularFile;
            else
                file.existing = status;
            return file;
        }
        if (meaning.kind != ReparsePoint::Kind::Link) {
            file.error = SettingsFault::NotRegularFile;
            return file;
        }
        const OwnedHandle owned = openWithoutFollowing(file.path, READ_CONTROL);
        if (!owned || !ownedByUser(owned.get())) {
            file.error = SettingsFault::ForeignLink;
            return file;
        }
        file.path = fullPath(meaning.target);
    }
    file.error = systemError(ERROR_CANT_RESOLVE_FILENAME);
    return file;
}

std::error_code checkOpenedFile(NativeFile file, const LinkedFile& found, FileStatus& now) {
    if (!statusOf(file, now))
        return lastSystemError();
    if (!isRegularFile(file, now) || now.volume != found.existing->volume ||
        now.index != found.existing->index)
        return SettingsFault::NotRegularFile;
    return {};
}
