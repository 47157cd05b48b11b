#include "reparse_point.h"

#include "win32_files.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Where the parts of a reparse point's data lie (REPARSE_DATA_BUFFER, which only the driver kit
// declares): the tag and the data's length, then the substitute name's offset and length in the
// path buffer, then for a symbolic link its flags, then the path buffer.
constexpr std::size_t TagOffset = 0;
constexpr std::size_t HeaderSize = 8;
constexpr std::size_t SubstituteOffset = 8;
constexpr std::size_t SymbolicLinkFlagsOffset = 16;
constexpr std::size_t SymbolicLinkPathsOffset = 20;
constexpr std::size_t MountPointPathsOffset = 16;

// The NT form of a path that a link's substitute name holds: \??\C:\..., \??\UNC\server\... or a
// volume's own name, \??\Volume{...}\...
constexpr std::wstring_view NtPrefix = L"\\??\\";
constexpr std::wstring_view NtSharePrefix = L"\\??\\UNC\\";
constexpr std::wstring_view SharePrefix = L"\\\\";
constexpr std::wstring_view LongPrefix = L"\\\\?\\";

template <typename T> T readAt(std::span<const unsigned char> data, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= data.size())
        std::memcpy(&value, data.data() + offset, sizeof value);
    return value;
}

bool isDrive(std::wstring_view path) {
    return path.size() >= 2 && path[1] == L':' &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
}

// The path in the form the file functions take: a drive's or a share's path as it is written,
// any other NT path through \\?\, which names the same object.
std::filesystem::path dosPath(std::wstring_view target) {
    if (target.starts_with(NtSharePrefix))
        return std::wstring(SharePrefix) + std::wstring(target.substr(NtSharePrefix.size()));
    if (target.starts_with(NtPrefix)) {
        const std::wstring_view rest = target.substr(NtPrefix.size());
        return isDrive(rest) ? std::wstring(rest) : std::wstring(LongPrefix) + std::wstring(rest);
    }
    return std::wstring(target);
}

} // namespace

ReparsePoint readReparsePoint(std::span<const unsigned char> data,
                              const std::filesystem::path& at) {
    if (data.size() < HeaderSize)
        return {};
    const auto tag = readAt<DWORD>(data, TagOffset);
    if (!IsReparseTagNameSurrogate(tag))
        return {ReparsePoint::Kind::File, {}};
    if (tag != IO_REPARSE_TAG_SYMLINK && tag != IO_REPARSE_TAG_MOUNT_POINT)
        return {};
    const std::size_t paths =
        tag == IO_REPARSE_TAG_SYMLINK ? SymbolicLinkPathsOffset : MountPointPathsOffset;
    const auto offset = readAt<USHORT>(data, SubstituteOffset);
    const auto length = readAt<USHORT>(data, SubstituteOffset + 2);
    if (paths + offset + length > data.size() || length < sizeof(wchar_t))
        return {};
    std::wstring target(length / sizeof(wchar_t), L'\0');
    std::memcpy(target.data(), data.data() + paths + offset, target.size() * sizeof(wchar_t));
    const bool relative = tag == IO_REPARSE_TAG_SYMLINK &&
                          (readAt<ULONG>(data, SymbolicLinkFlagsOffset) & SYMLINK_FLAG_RELATIVE);
    if (relative)
        return {ReparsePoint::Kind::Link, fullPath(at.parent_path() / target)};
    return {ReparsePoint::Kind::Link, dosPath(target)};
}
