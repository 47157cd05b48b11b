#include "win32_files.h"

#include "wide_text.h"

#include <aclapi.h>

#include <vector>

namespace {

constexpr std::wstring_view LongPrefix = L"\\\\?\\";
constexpr std::wstring_view DevicePrefix = L"\\\\.\\";
constexpr std::wstring_view SharePrefix = L"\\\\";
constexpr std::wstring_view LongSharePrefix = L"\\\\?\\UNC\\";

// What GetTokenInformation gives for one class of the process's token; empty when it fails.
std::vector<unsigned char> tokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS kind) {
    DWORD size = 0;
    ::GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<unsigned char> information(size);
    if (size == 0 || !::GetTokenInformation(token, kind, information.data(), size, &size))
        information.clear();
    return information;
}

} // namespace

std::filesystem::path nativePath(std::string_view utf8) {
    return std::filesystem::path(wideText(utf8));
}

std::filesystem::path fullPath(const std::filesystem::path& path) {
    const std::wstring& name = path.native();
    if (name.empty() || name.starts_with(LongPrefix) || name.starts_with(DevicePrefix))
        return path;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

std::wstring longPath(const std::filesystem::path& path) {
    const std::wstring full = fullPath(path).native();
    if (full.starts_with(LongPrefix) || full.starts_with(DevicePrefix))
        return full;
    if (full.starts_with(SharePrefix))
        return std::wstring(LongSharePrefix) + full.substr(SharePrefix.size());
    return std::wstring(LongPrefix) + full;
}

OwnedHandle openSettingsFile(const std::filesystem::path& path, DWORD access, DWORD disposition,
                             DWORD flags) {
    return ownedHandle(::CreateFileW(longPath(path).c_str(), access, FILE_SHARE_READ, nullptr,
                                     disposition, flags | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

bool statusOf(HANDLE handle, FileStatus& status) {
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(handle, &information))
        return false;
    status.attributes = information.dwFileAttributes;
    status.volume = information.dwVolumeSerialNumber;
    status.index = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    status.links = information.nNumberOfLinks;
    return true;
}

bool ownedByUser(HANDLE handle) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    const OwnedLocalMemory ownedDescriptor(descriptor);
    HANDLE token = nullptr;
    if (!owner || !::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    const OwnedHandle ownedToken(token);
    const std::vector<unsigned char> user = tokenInformation(token, TokenUser);
    const std::vector<unsigned char> newOwner = tokenInformation(token, TokenOwner);
    return (!user.empty() &&
            ::EqualSid(owner, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid)) ||
           (!newOwner.empty() &&
            ::EqualSid(owner, reinterpret_cast<const TOKEN_OWNER*>(newOwner.data())->Owner));
}
