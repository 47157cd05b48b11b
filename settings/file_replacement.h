// Gives a file new content as a whole. Where the folder allows it, a new file beside the old one is
// written, synced and renamed over it, so that a crash or a full disk leaves either the old content
// or the new, never a part; each such replacement also removes what earlier crashed ones left
// behind. Where the folder lets no file be created or renamed but the file itself may be written,
// the new content is written over the old in place and only then is the file cut to its length.
// While a file is open for this, others may only read it. What the content is and where the file
// lies are left to the caller.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The folder a path lies in; "." for a bare file name.
std::filesystem::path folderOf(const std::filesystem::path& path);

// How old a temporary file of this program's must be before a later replacement takes it for
// the leftover of a crash, so that a replacement still in progress elsewhere is never touched.
inline constexpr int LeftoverAgeSeconds = 60;

// Makes the folder the file at path lies in, and the missing ones above it, each for the user
// alone, as a configuration folder is made. Returns why the folder is not there.
std::error_code makeFoldersFor(const std::string& path);

// Makes the file at path (UTF-8) hold content, and returns why it does not, or nothing when it does
// so on disk. Symbolic links are followed only where they belong to the user (own_links.h); the
// link keeps pointing where it did and the file it leads to gets the content, and a file the
// link leads to that does not exist yet is created. A replaced file keeps its permission bits,
// and its owner and group where the system allows that. A file without any write permission bit
// (so even for root), one the caller may not write, and anything but a regular file are left as
// they are.
//
// On Windows a replaced file keeps its access rules, owner where the user may set it, attributes,
// creation time and further streams (kept_properties.h); the rename is MoveFileExW's, written
// through to the disk. A file with the read-only attribute is left as it is. A file that another
// program holds open without sharing its deletion cannot be replaced, nor one whose access rules
// the user may not give a new file; either is rewritten in place where the user may write it.
//
// A file rewritten in place keeps its identity, owner and mode. It must have no other name, so
// that the write cannot reach another file through a hard link. Should the program end part-way,
// the file holds the old content, or the new content possibly followed by the end of a longer
// old one.
std::error_code replaceFileContent(const std::string& path, std::string_view content);
