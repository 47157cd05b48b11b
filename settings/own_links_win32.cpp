#include "own_links.h"

#include "settings_fault.h"
#include "system_error.h"
#include "win32_files.h"

#include <winioctl.h>

#include <cstring>
#include <vector>

namespace {

// The bound Windows puts on the reparse points met while opening one name.
constexpr int MaxLinkHops = 63;

// Where the parts of a reparse point's data lie (REPARSE_DATA_BUFFER, which only the driver kit
// declares): the tag, then the substitute name's offset and length in the path buffer, then for
// a symbolic link its flags, then the path buffer.
constexpr std::size_t TagOffset = 0;
constexpr std::size_t SubstituteOffset = 8;
constexpr std::size_t SymbolicLinkFlagsOffset = 16;
constexpr std::size_t SymbolicLinkPathsOffset = 20;
constexpr std::size_t MountPointPathsOffset = 16;

// The NT form of a DOS path that a link's substitute name holds: \??\C:\... or \??\UNC\server\...
constexpr std::wstring_view NtPrefix = L"\\??\\";
constexpr std::wstring_view NtSharePrefix = L"\\??\\UNC\\";

template <typename T> T readAt(const std::vector<unsigned char>& data, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= data.size())
        std::memcpy(&value, data.data() + offset, sizeof value);
    return value;
}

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

// The path a symbolic link or junction leads to, from its substitute name; empty when the data
// holds none.
std::filesystem::path linkTarget(const std::vector<unsigned char>& data,
                                 const std::filesystem::path& link) {
    const auto tag = readAt<DWORD>(data, TagOffset);
    const std::size_t paths =
        tag == IO_REPARSE_TAG_SYMLINK ? SymbolicLinkPathsOffset : MountPointPathsOffset;
    const auto offset = readAt<USHORT>(data, SubstituteOffset);
    const auto length = readAt<USHORT>(data, SubstituteOffset + 2);
    if (paths + offset + length > data.size() || length == 0)
        return {};
    std::wstring target(length / sizeof(wchar_t), L'\0');
    std::memcpy(target.data(), data.data() + paths + offset, target.size() * sizeof(wchar_t));
    const bool relative = tag == IO_REPARSE_TAG_SYMLINK &&
                          (readAt<ULONG>(data, SymbolicLinkFlagsOffset) & SYMLINK_FLAG_RELATIVE);
    if (relative)
        return fullPath(link.parent_path() / target);
    if (target.starts_with(NtSharePrefix))
        return L"\\\\" + target.substr(NtSharePrefix.size());
    if (target.starts_with(NtPrefix))
        return target.substr(NtPrefix.size());
    return target;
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
        const std::vector<unsigned char> data =
            reparsePoint ? reparseData(handle.get()) : std::vector<unsigned char>();
        if (reparsePoint && data.empty()) {
            file.error = SettingsFault::NotRegularFile;
            return file;
        }
        const auto tag = readAt<DWORD>(data, TagOffset);
        // A reparse point that stands for no other name, such as a file kept in the cloud, is
        // the file itself.
        if (!IsReparseTagNameSurrogate(tag)) {
            if (!isRegularFile(handle.get(), status))
                file.error = SettingsFault::NotRegularFile;
            else
                file.existing = status;
            return file;
        }
        if (tag != IO_REPARSE_TAG_SYMLINK && tag != IO_REPARSE_TAG_MOUNT_POINT) {
            file.error = SettingsFault::NotRegularFile;
            return file;
        }
        const OwnedHandle owned = openWithoutFollowing(file.path, READ_CONTROL);
        if (!owned || !ownedByUser(owned.get())) {
            file.error = SettingsFault::ForeignLink;
            return file;
        }
        std::filesystem::path target = linkTarget(data, file.path);
        if (target.empty()) {
            file.error = SettingsFault::NotRegularFile;
            return file;
        }
        file.path = fullPath(target);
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
