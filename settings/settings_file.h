// The settings file: the eight segment masks and the Invert choice, kept as two CR LF lines of
// text beside the executable. Reading accepts whatever a person may type into the file and never
// fails loudly; writing replaces the file whole or leaves it as it was. When to read and write is
// the window's business.
#pragma once

#include "segment_code.h"

#include <cstddef>
#include <string>
#include <string_view>

// Which characters end the folder part of a path when looking for the file name's extension.
enum class PathStyle {
    Windows, // backslash and drive colon
    Posix,   // forward slash
};

// The reader takes the file in chunks of this many bytes, so its memory does not grow with the
// file.
inline constexpr std::size_t SettingsReadChunk = 64 * 1024;

// The executable's path with its last extension replaced by ".sav" (appended when it has none).
std::string SettingsPathFor(std::string_view executablePath, PathStyle style = PathStyle::Posix);

// The full path of the running program's own file, as the operating system reports it; empty
// when the system cannot tell.
std::string ExecutablePath();

// Where this program keeps its settings: beside its executable. Empty when the executable's path
// is unknown, which makes loading fail and saving do nothing.
std::string SettingsFilePath();

// Fills masks and invert from the file and returns true when the file could be opened; returns
// false and touches nothing when it could not, or when the path leads to anything other than a
// regular file.
bool LoadSettings(const std::string& path, SegmentMaskTable& masks, bool& invert);

// The same reading from a descriptor already open for reading; the descriptor is left open. All
// eight masks are always replaced; a malformed number gives 0. Reading stops at the first byte of
// the Invert word, at the first 0x1A byte, at the end of the file or at a read error.
void ReadSettings(int fd, SegmentMaskTable& masks, bool& invert);

// The file's exact content: 41 bytes with Invert off, 40 with it on.
std::string SettingsText(const SegmentMaskTable& masks, bool invert);

// Writes the file anew through a temporary file in the same folder that replaces it only once it
// is complete. A symbolic link keeps pointing at the file it named, and an existing file keeps its
// permission bits. Nothing is reported: a file without write permission, a path to anything but a
// regular file, and any failure on the way leave the old file as it was.
void SaveSettings(const std::string& path, const SegmentMaskTable& masks, bool invert);
