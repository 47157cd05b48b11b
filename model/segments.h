// Sets of display segments and the letters a to h that name them: reading letters a person types,
// writing a set back as letters. Which port bits light a set is left to port_wiring.h, which
// characters a set draws to codes/glyph_font.h.
#pragma once

#include "segment_code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A set of segments: bit i stands for segment i (bit 0 for a, bit 7 for the point h).
using SegmentSet = std::uint8_t;

inline constexpr SegmentSet PointSegment = 1u << 7;

constexpr SegmentSet segmentBit(Segment s) {
    return static_cast<SegmentSet>(1u << s);
}

constexpr bool contains(SegmentSet segments, Segment s) {
    return (segments & segmentBit(s)) != 0;
}

// The set named by bar letters a to g in segment order, each once. Anything else is not a constant
// expression, so a typo in a glyph table stops the build.
consteval SegmentSet barsNamed(std::string_view letters) {
    SegmentSet segments = 0;
    int previous = -1;
    for (char letter : letters) {
        if (letter < 'a' || letter > 'g' || letter - 'a' <= previous)
            throw "glyph segments are bar letters a to g, each once, in segment order";
        previous = letter - 'a';
        segments |= segmentBit(previous);
    }
    return segments;
}

// The segment's letter, 'a' to 'h'.
char segmentLetter(Segment s);

// The segment a letter a to h names, in either case; nullopt for any other character.
std::optional<Segment> segmentNamed(char letter);

// Reads segment letters a to h in any case and any order. Anything else, or a letter given twice,
// throws InputError.
SegmentSet parseSegmentLetters(std::string_view letters);

// The set's letters in segment order, e.g. "abdeg"; separator goes between two letters.
std::string segmentLetters(SegmentSet segments, std::string_view separator = "");

// The set's letters as a sentence lists them: "a and d", "a, b and d".
std::string segmentList(SegmentSet segments);
