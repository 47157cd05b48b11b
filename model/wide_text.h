// Text at the edge of a system whose calls take wide characters (Windows: UTF-16 in wchar_t),
// converted to and from the UTF-8 std::string that the rest of the program works in. These are
// the only two conversions: every file name, argument and message crosses here. Which system call
// gets the wide text is left to the caller.
#pragma once

#include <string>
#include <string_view>

// The wide text of UTF-8 bytes. A byte that starts no valid sequence becomes U+FFFD, one for each
// such byte. A surrogate code unit that utf8Text wrote on its own comes back as that unit, so
// that every name the system can give survives the way out and back.
std::wstring wideText(std::string_view utf8);

// The UTF-8 bytes of wide text. A surrogate without its partner, which a Windows file name may
// hold, is written as the three bytes its code point would take, so that wideText gives it back.
std::string utf8Text(std::wstring_view wide);
