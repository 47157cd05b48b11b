// Settings files the read and save tests share: the program's own file byte for byte, a hand-edited
// one, and a mask table no read produces.
#pragma once

#include "segment_code.h"

#include <string>

// A table no read produces as a whole, so a load that leaves it alone is seen to do so.
inline constexpr SegmentMaskTable Untouched{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
inline constexpr SegmentMaskTable NoMasks{};

inline const std::string DefaultLine = "  16  64   1   8   2  32 128   4\r\n";

inline const std::string DefaultFileInvertOff =
    "\x20\x20\x31\x36\x20\x20\x36\x34\x20\x20\x20\x31\x20\x20\x20\x38\x20\x20\x20\x32\x20\x20\x33"
    "\x32\x20\x31\x32\x38\x20\x20\x20\x34\x0D\x0A\x46\x41\x4C\x53\x45\x0D\x0A";
inline const std::string DefaultFileInvertOn =
    DefaultFileInvertOff.substr(0, 34) + "\x54\x52\x55\x45\x0D\x0A";

inline const std::string HandEdited = "$10 -1 x1FF 0 +7 016 0x80 300\r\nt\r\n";
