// The names of the temporary files a replacement writes beside the file it replaces (see
// file_replacement.h), one rule on every system, so that each replacement recognises what an
// earlier one that was ended part-way left behind. Creating and removing the files is left to the
// replacement.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How often a replacement draws another name when the one drawn is taken.
inline constexpr int TemporaryNameAttempts = 100;

// The start of every temporary name for the file named fileName: the name with a dot before it
// and ".tmp" after it, the name shortened to keep the whole within the systems' file name limits.
std::string temporaryStem(std::string_view fileName);

// The stem followed by eight random letters or digits.
std::string temporaryName(std::string_view stem);

// Whether name is one temporaryName could give for the stem.
bool isTemporaryName(std::string_view name, std::string_view stem);
