// The characters segcode knows by shape, each as the set of segments that draws it, following the
// common hexadecimal font of seven-segment displays. It also reads and writes segment letters.
// Which port bits those segments need is left to the wiring (segment_codec.h).
#pragma once

#include "segment_code.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A set of segments: bit i stands for segment i (bit 0 for a, bit 7 for the point h).
using SegmentSet = std::uint8_t;

struct Glyph {
    std::string_view name;
    std::string_view segments;
};

// The table's characters in their order; the 6 and 9 have their tails, the 7 has no left bar.
inline constexpr std::array<Glyph, 22> GlyphFont{{
    {"0", "abcdef"}, {"1", "bc"},     {"2", "abdeg"}, {"3", "abcdg"},   {"4", "bcfg"},
    {"5", "acdfg"},  {"6", "acdefg"}, {"7", "abc"},   {"8", "abcdefg"}, {"9", "abcdfg"},
    {"A", "abcefg"}, {"b", "cdefg"},  {"C", "adef"},  {"d", "bcdeg"},   {"E", "adefg"},
    {"F", "aefg"},   {"H", "bcefg"},  {"L", "def"},   {"P", "abefg"},   {"U", "bcdef"},
    {"-", "g"},      {"blank", ""},
}};

inline constexpr SegmentSet PointSegment = 1u << 7;

// Reads segment letters a to h in any case and any order. Anything else, or a letter given twice,
// throws UsageError.
SegmentSet parseSegmentLetters(std::string_view letters);

// The set's letters in segment order, e.g. "abdeg"; separator goes between two letters.
std::string segmentLetters(SegmentSet segments, std::string_view separator = "");

SegmentSet glyphSegments(const Glyph& glyph);

// The glyph whose bars a to g are exactly those of the set (the point is not compared), or
// nullptr when the bars show none of the table's characters.
const Glyph* glyphShowing(SegmentSet segments);
