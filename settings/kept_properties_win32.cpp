#include "kept_properties.h"

#include "system_error.h"
#include "win32_files.h"

#include <aclapi.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The attributes a person may give the file that the new one takes over; read-only files are
// never replaced, and the others belong to the system.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// The unnamed stream, the file's content, as FindFirstStreamW names it.
constexpr std::wstring_view ContentStream = L"::$DATA";
constexpr std::wstring_view DataSuffix = L":$DATA";
constexpr DWORD CopyBufferSize = 64 * 1024;

// Opens the file to read or change what governs it (its status, access rules, owner), not its
// content, which sharing does not govern, so that no other open of it is in the way.
OwnedHandle openForControl(const std::filesystem::path& path, DWORD access) {
    return ownedHandle(::CreateFileW(
        longPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

// The creation time and the attributes a person gave the file.
std::error_code keepBasicInformation(HANDLE old, HANDLE file) {
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandleEx(old, FileBasicInfo, &basic, sizeof basic))
        return lastSystemError();
    FILE_BASIC_INFO kept{};
    kept.CreationTime = basic.CreationTime;
    // Zero leaves the attributes as they are.
    kept.FileAttributes = basic.FileAttributes & KeptAttributes;
    return ::SetFileInformationByHandle(file, FileBasicInfo, &kept, sizeof kept)
               ? std::error_code()
               : lastSystemError();
}

DWORD volumeFlags(HANDLE file) {
    DWORD flags = 0;
    return ::GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0)
               ? flags
               : 0;
}

// The access rules as they are, inherited ones and whether the file inherits at all, then the
// owner and group where the user may set them; an owner the user may not set stays the user,
// as it would for a file the user made anew.
std::error_code keepSecurity(HANDLE old, const std::filesystem::path& path) {
    PSID owner = nullptr;
    PSID group = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read = ::GetSecurityInfo(old, SE_FILE_OBJECT,
                                         OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION |
                                             DACL_SECURITY_INFORMATION,
                                         &owner, &group, &dacl, nullptr, &descriptor);
    if (read != ERROR_SUCCESS)
        return systemError(static_cast<int>(read));
    const OwnedLocalMemory ownedDescriptor(descriptor);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    if (!::GetSecurityDescriptorControl(descriptor, &control, &revision) ||
        !::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted))
        return lastSystemError();
    // A handle of its own, since the rights to change access rules are no part of the write access
    // the new file was opened with.
    const OwnedHandle rules = openForControl(path, WRITE_DAC | READ_CONTROL);
    if (!rules)
        return lastSystemError();
    if (present) {
        const SECURITY_INFORMATION inheritance = (control & SE_DACL_PROTECTED)
                                                     ? PROTECTED_DACL_SECURITY_INFORMATION
                                                     : UNPROTECTED_DACL_SECURITY_INFORMATION;
        const DWORD written =
            ::SetSecurityInfo(rules.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance,
                              nullptr, nullptr, dacl, nullptr);
        if (written != ERROR_SUCCESS)
            return systemError(static_cast<int>(written));
    }
    const OwnedHandle ownership = openForControl(path, WRITE_OWNER | READ_CONTROL);
    if (ownership)
        ::SetSecurityInfo(ownership.get(), SE_FILE_OBJECT,
                          OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION, owner, group,
                          nullptr, nullptr);
    return {};
}

std::error_code copyStream(const std::wstring& from, const std::wstring& to) {
    const OwnedHandle source = ownedHandle(::CreateFileW(
        from.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!source)
        return lastSystemError();
    const OwnedHandle target = ownedHandle(::CreateFileW(
        to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!target)
        return lastSystemError();
    std::vector<char> buffer(CopyBufferSize);
    for (;;) {
        DWORD count = 0;
        if (!::ReadFile(source.get(), buffer.data(), CopyBufferSize, &count, nullptr))
            return lastSystemError();
        if (count == 0)
            return {};
        DWORD written = 0;
        if (!::WriteFile(target.get(), buffer.data(), count, &written, nullptr))
            return lastSystemError();
        if (written != count)
            return systemError(ERROR_WRITE_FAULT);
    }
}

// The streams beside the content that other programs keep with the file: where it came from
// (Zone.Identifier), a summary, a sync client's marks.
std::error_code keepStreams(const std::filesystem::path& from, const std::filesystem::path& to) {
    WIN32_FIND_STREAM_DATA found;
    const std::wstring fromName = longPath(from);
    const HANDLE first = ::FindFirstStreamW(fromName.c_str(), FindStreamInfoStandard, &found, 0);
    if (first == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_HANDLE_EOF ? std::error_code() : lastSystemError();
    const OwnedSearch search(first);
    const std::wstring toName = longPath(to);
    do {
        std::wstring_view stream = found.cStreamName;
        if (stream == ContentStream || !stream.ends_with(DataSuffix))
            continue;
        stream.remove_suffix(DataSuffix.size());
        if (std::error_code error =
                copyStream(fromName + std::wstring(stream), toName + std::wstring(stream)))
            return error;
    } while (::FindNextStreamW(search.get(), &found));
    return ::GetLastError() == ERROR_HANDLE_EOF ? std::error_code() : lastSystemError();
}

} // namespace

std::error_code keepProperties(void* file, const std::filesystem::path& path,
                               const LinkedFile& replaced) {
    if (!replaced.existing)
        return {};
    const OwnedHandle old = openForControl(replaced.path, READ_CONTROL | FILE_READ_ATTRIBUTES);
    if (!old)
        return lastSystemError();
    FileStatus status;
    if (std::error_code error = checkOpenedFile(old.get(), replaced, status))
        return error;
    if (std::error_code error = keepBasicInformation(old.get(), file))
        return error;
    const DWORD flags = volumeFlags(old.get());
    if (flags & FILE_PERSISTENT_ACLS) {
        if (std::error_code error = keepSecurity(old.get(), path))
            return error;
    }
    if (flags & FILE_NAMED_STREAMS)
        return keepStreams(replaced.path, path);
    return {};
}
