// What the settings code's Windows files share: handles that close themselves, the system's
// libraries loaded when they are needed, a path in the form the file functions take at any length,
// the status a handle tells, and whether the running user owns a file. Only the settings code's
// own *_win32.cpp files include this.
#pragma once

#include "own_links.h"
#include "system_library.h"

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// A search of FindFirstFileExW or FindFirstStreamW, ended with FindClose.
struct SearchCloser {
    void operator()(HANDLE search) const { ::FindClose(search); }
};
using OwnedSearch = std::unique_ptr<void, SearchCloser>;

// Memory that the system allocated for the caller with LocalAlloc, such as a security descriptor.
struct LocalFreer {
    void operator()(void* memory) const { ::LocalFree(memory); }
};
using OwnedLocalMemory = std::unique_ptr<void, LocalFreer>;

// Takes over a handle that a Create... function returned; empty for INVALID_HANDLE_VALUE.
inline OwnedHandle ownedHandle(HANDLE handle) {
    return OwnedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// The path named by UTF-8 text.
std::filesystem::path nativePath(std::string_view utf8);

// The path made absolute against the current folder, with its dots and forward slashes resolved
// as Windows resolves them; left as it is when that fails or it has the \\?\ form already.
std::filesystem::path fullPath(const std::filesystem::path& path);

// The full path in the \\?\ form (\\?\UNC\ for a network share), which the file functions take
// past the 260 characters of MAX_PATH, whatever the system's long path setting.
std::wstring longPath(const std::filesystem::path& path);

// Opens or creates the settings file or its temporary as CreateFileW does, never following a link
// at the name itself. While the handle is open, other programs may read the file but not write,
// rename or delete it; an open that would let this program write while another one writes fails.
OwnedHandle openSettingsFile(const std::filesystem::path& path, DWORD access, DWORD disposition,
                             DWORD flags = FILE_ATTRIBUTE_NORMAL);

// The status of the file open as handle; false when the system cannot tell it, with the error in
// GetLastError.
bool statusOf(HANDLE handle, FileStatus& status);

// Whether the running user owns the file open as handle, which must carry READ_CONTROL: its owner
// is the user, or the owner the user's token gives the files it creates (an administrator's may
// give the Administrators group).
bool ownedByUser(HANDLE handle);

// Whether the folder of the file at path lets the user create a file beside it, found by creating
// one that is gone again when it is closed.
bool folderTakesNewFiles(const std::filesystem::path& path);
