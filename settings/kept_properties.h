// What a replacement on Windows gives the new file from the file it replaces, besides the content:
// the attributes a person gave it, its creation time, its access rules, owner and group, and its
// further (alternate data) streams, so that the new file stands in the old one's place for the
// system, for Explorer and for the other users of a shared folder. It is all done to the new file
// before it takes the old one's name, so the rename stays the one step that changes the folder.
// Writing the content and the rename are the replacement's (file_replacement_win32.cpp). Only
// the settings code's Windows files include this.
#pragma once

#include "own_links.h"

#include <filesystem>
#include <system_error>

// Gives the new file open as file, at path, what the existing file that replaced names carries
// besides its content. Access rules that the user may not give the new file are an error of the
// kind permission_denied, so that the caller can write the old file in place instead, which keeps
// them; an owner the user may not give it stays the user. What the volume does not keep (access
// rules on FAT, streams on a volume without them) is not carried over.
std::error_code keepProperties(void* file, const std::filesystem::path& path,
                               const LinkedFile& replaced);
