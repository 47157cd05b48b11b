// The one rule for symbolic links on the way to a settings file, shared by everything that
// locates, reads or writes it: a link is followed only when it belongs to the user running the
// program, as the kernel's protected_symlinks setting does in shared folders, whether or not the
// system turns that on. A link someone else planted beside the program can therefore never carry
// a read or a write to a file of its choosing. Opening and writing the file found is left to the
// reader and the writer.
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include <sys/stat.h>

// Where a settings path leads.
struct LinkedFile {
    // The file itself, or the name a missing file would be created under. With the folders of
    // the links' targets; never a link itself.
    std::filesystem::path path;
    // The file's status when it exists.
    std::optional<struct stat> existing;
    // Set when the path leads nowhere the file may be: a link of another user's or a loop on the
    // way, anything but a regular file at the end, or a folder on the way that cannot be searched.
    // A missing file is no error.
    std::error_code error;
};

// Follows the user's own links from path to the file it names, with lstat at each step, so the
// caller can open the result with O_NOFOLLOW and check that it is still the file seen here.
LinkedFile followOwnLinks(const std::filesystem::path& path);
