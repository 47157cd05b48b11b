// The one rule for symbolic links on the way to a settings file, shared by everything that
// locates, reads or writes it: a link is followed only when it belongs to the user running the
// program, as the kernel's protected_symlinks setting does in shared folders, whether or not the
// system turns that on. On Windows the same holds for a reparse point at the file's name, a
// symbolic link or a junction. A link someone else planted beside the program can therefore never
// carry a read or a write to a file of its choosing. Opening and writing the file found is left
// to the reader and the writer.
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#ifdef _WIN32
#include <cstdint>

// What the settings code needs to know of an existing file on Windows, as its handle tells it.
struct FileStatus {
    std::uint32_t attributes = 0;
    std::uint32_t volume = 0;
    std::uint64_t index = 0;
    std::uint32_t links = 0;
};
// An open file: a Windows HANDLE.
using NativeFile = void*;
#else
#include <sys/stat.h>

using FileStatus = struct stat;
// An open file: a descriptor.
using NativeFile = int;
#endif

// Where a settings path leads.
struct LinkedFile {
    // The file itself, or the name a missing file would be created under. With the folders of
    // the links' targets; never a link itself.
    std::filesystem::path path;
    // The file's status when it exists.
    std::optional<FileStatus> existing;
    // Set when the path leads nowhere the file may be: a link of another user's or a loop on the
    // way, anything but a regular file at the end, or a folder on the way that cannot be searched.
    // A missing file is no error.
    std::error_code error;
};

// Follows the user's own links from path to the file it names, looking at each link itself
// rather than through it, so the caller can open the result without following links and check
// with checkOpenedFile that it is still the file seen here.
LinkedFile followOwnLinks(const std::filesystem::path& path);

// Whether the file open as file is still the regular file that followOwnLinks found as found, and
// not another put in its place since; now is given its status as it is now.
std::error_code checkOpenedFile(NativeFile file, const LinkedFile& found, FileStatus& now);
