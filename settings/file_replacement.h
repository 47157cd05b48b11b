// Gives a file new content as a whole. Where the folder allows it, a new file beside the old one is
// written, synced and renamed over it, so that a crash or a full disk leaves either the old content
// or the new, never a part. Where the folder lets no file be created or renamed but the file itself
// may be written, the file is emptied and rewritten in place instead. What the content is and
// where the file lies are left to the caller.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The folder a path lies in; "." for a bare file name.
std::filesystem::path folderOf(const std::filesystem::path& path);

// Makes the file at path hold exactly content, and returns whether it does so on disk. A symbolic
// link keeps pointing where it did and the file it leads to gets the content; a file the link
// leads to that does not exist yet is created. A replaced file keeps its permission bits, and its
// owner and group where the system allows that. A file without any write permission bit (so even
// for root), one the caller may not write, and anything but a regular file are left as they are.
bool ReplaceFileContent(const std::string& path, std::string_view content);
