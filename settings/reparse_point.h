// Reads what a reparse point at a settings file's name stands for from its data, the bytes that
// FSCTL_GET_REPARSE_POINT gives (REPARSE_DATA_BUFFER): a symbolic link or a junction and the path
// it leads to, the file itself, or something that is not followed. Getting the data, and whether
// a link may be followed, are left to own_links_win32.cpp. Only the settings code's Windows files
// and their tests include this.
#pragma once

#include <filesystem>
#include <span>

struct ReparsePoint {
    enum class Kind {
        // A reparse point that stands for no other name, as a file kept in the cloud or
        // deduplicated does: the file itself.
        File,
        // A symbolic link or a junction leading to target, a full path.
        Link,
        // Any other kind of name, or data too short for what its kind must hold.
        Unreadable,
    };
    Kind kind = Kind::Unreadable;
    std::filesystem::path target;
};

// What the reparse point at the full path at stands for; a relative symbolic link leads from
// at's folder.
ReparsePoint readReparsePoint(std::span<const unsigned char> data, const std::filesystem::path& at);
