// What the settings file's reader did, in words: each repair of a hand-edited file as a sentence,
// and the refusal of a file too large to be one, for a reader that holds the whole file in
// memory. Every front-end words them alike from here; naming the file, and where the sentences
// go, is left to each.
#pragma once

#include "settings_file.h"

#include <cstdint>
#include <string>

// The repair as a sentence about the file, e.g. "the field of segment b, '1.5', is no number, or
// one out of range, and gives the mask 0".
std::string settingsRepairText(const SettingsRepair& repair);

// The largest file that a reader holding the whole file in memory takes; the program's own file
// is 41 bytes, and a hand-edited one has no reason to come near this.
inline constexpr std::uintmax_t SettingsFileLargest = 64 * 1024;

// Why a file of size bytes, more than SettingsFileLargest, is not read.
std::string settingsSizeText(std::uintmax_t size);
