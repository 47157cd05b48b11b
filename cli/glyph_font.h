// The characters segcode knows by shape, each as the set of segments that draws it: the table's 22
// glyphs, following the common hexadecimal font of seven-segment displays, and the font of every
// printable ASCII character built from the same shapes. It also reads and writes segment letters.
// The shapes are data checked when the program is built; which port bits they need is left to the
// wiring (segment_codec.h).
#pragma once

#include "segment_code.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A set of segments: bit i stands for segment i (bit 0 for a, bit 7 for the point h).
using SegmentSet = std::uint8_t;

inline constexpr SegmentSet PointSegment = 1u << 7;

// The set named by bar letters a to g in segment order, each once. Anything else is not a constant
// expression, so a typo in a glyph below stops the build.
consteval SegmentSet barsNamed(std::string_view letters) {
    SegmentSet segments = 0;
    int previous = -1;
    for (char letter : letters) {
        if (letter < 'a' || letter > 'g' || letter - 'a' <= previous)
            throw "glyph segments are bar letters a to g, each once, in segment order";
        previous = letter - 'a';
        segments |= static_cast<SegmentSet>(1u << previous);
    }
    return segments;
}

struct Glyph {
    std::string_view name;
    SegmentSet segments;
};

// The table's characters in their order; the 6 and 9 have their tails, the 7 has no left bar.
inline constexpr std::array<Glyph, 22> GlyphFont{{
    {"0", barsNamed("abcdef")}, {"1", barsNamed("bc")},     {"2", barsNamed("abdeg")},
    {"3", barsNamed("abcdg")},  {"4", barsNamed("bcfg")},   {"5", barsNamed("acdfg")},
    {"6", barsNamed("acdefg")}, {"7", barsNamed("abc")},    {"8", barsNamed("abcdefg")},
    {"9", barsNamed("abcdfg")}, {"A", barsNamed("abcefg")}, {"b", barsNamed("cdefg")},
    {"C", barsNamed("adef")},   {"d", barsNamed("bcdeg")},  {"E", barsNamed("adefg")},
    {"F", barsNamed("aefg")},   {"H", barsNamed("bcefg")},  {"L", barsNamed("def")},
    {"P", barsNamed("abefg")},  {"U", barsNamed("bcdef")},  {"-", barsNamed("g")},
    {"blank", barsNamed("")},
}};

// Reads segment letters a to h in any case and any order. Anything else, or a letter given twice,
// throws UsageError.
SegmentSet parseSegmentLetters(std::string_view letters);

// The set's letters in segment order, e.g. "abdeg"; separator goes between two letters.
std::string segmentLetters(SegmentSet segments, std::string_view separator = "");

// The glyph whose bars a to g are exactly those of the set (the point is not compared), or
// nullptr when the bars show none of the table's characters.
const Glyph* glyphShowing(SegmentSet segments);
