// The settings file: the eight segment masks and the Invert choice, kept as two CR LF lines of
// text. Reading accepts whatever a person may type into the file and never fails loudly; writing
// replaces the file whole or leaves it as it was. Where the file lies is settings_path.h's
// business, when to read and write it the window's.
#pragma once

#include "segment_code.h"

#include <cstddef>
#include <string>

// The reader takes the file in chunks of this many bytes, so its memory does not grow with the
// file.
inline constexpr std::size_t SettingsReadChunk = 64 * 1024;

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

// Writes the file anew as file_replacement.h replaces a file, first making any missing folder on
// the way for the user alone, as a configuration folder is made. Returns whether the file now
// holds the settings: a read-only file, a path to anything but a regular file and any failure on
// the way leave the old file as it was and give false. The window ignores the result.
bool SaveSettings(const std::string& path, const SegmentMaskTable& masks, bool invert);
