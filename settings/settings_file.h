// The settings file: the eight segment masks and the Invert choice, kept as two CR LF lines of
// text beside the executable. Reading accepts whatever a person may type into the file and never
// fails loudly; writing replaces the file whole or leaves it as it was. When to read and write is
// the window's business.
#pragma once

#include "segment_code.h"

#include <string>
#include <string_view>

// Which characters end the folder part of a path when looking for the file name's extension.
enum class PathStyle {
    Windows, // backslash and drive colon
    Posix,   // forward slash
};

// The executable's path with its last extension replaced by ".sav" (appended when it has none).
std::string SettingsPathFor(std::string_view executablePath, PathStyle style = PathStyle::Posix);

// The full path of the running program's own file, as the operating system reports it.
std::string ExecutablePath();

// Where this program keeps its settings: beside its executable.
std::string SettingsFilePath();

// Fills masks and invert from the file and returns true when the file could be opened; returns
// false and touches nothing when it could not.
bool LoadSettings(const std::string& path, SegmentMaskTable& masks, bool& invert);

// The same reading from a descriptor already open for reading; the descriptor is left open.
void ReadSettings(int fd, SegmentMaskTable& masks, bool& invert);

// The file's exact content: 41 bytes with Invert off, 40 with it on.
std::string SettingsText(const SegmentMaskTable& masks, bool invert);

// Writes the file anew. Nothing is reported: a file that cannot be replaced stays as it was.
void SaveSettings(const std::string& path, const SegmentMaskTable& masks, bool invert);
