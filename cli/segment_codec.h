// Turns sets of segments into port bytes and port bytes back into lit segments, through a wiring,
// by the same model operations the window's clicks and redraw use. Where the wiring comes from
// and how results are printed is left to the command (segcode_app.h).
#pragma once

#include "glyph_font.h"
#include "segment_code.h"

#include <cstdint>
#include <string>

// The port bits of each segment and whether the display lights on a low level.
struct PortWiring {
    SegmentMaskTable masks = DefaultSegmentMask;
    bool invert = false;
};

// How the viewer sees the display: turned 180 degrees, in a mirror, or both.
struct DisplayView {
    bool flip = false;
    bool mirror = false;
};

// The display's own segments that the viewer sees as the given ones. Turning or mirroring twice
// gives the display back, so the same call also turns the display's segments into what the viewer
// sees. Turning swaps a and d, b and e, c and f; a mirror swaps b and f, c and e; g and the point h
// keep their places, since the point has no twin on the other side of the digit.
SegmentSet seenThrough(SegmentSet segments, DisplayView view);

// The byte shown after lighting each segment of the set from a port byte of 0: one ToggleSegment
// per segment, then OutputCode with the Invert choice.
std::uint8_t encodeSegments(const SegmentMaskTable& masks, SegmentSet segments, bool invert);

// The segments a byte on the port lights: complemented first under Invert, then SegmentLit for
// each segment.
SegmentSet decodeByte(const SegmentMaskTable& masks, std::uint8_t code, bool invert);

// The port bits that no segment's mask contains.
std::uint8_t unwiredBits(const SegmentMaskTable& masks);

// "0x" and two upper-case hexadecimal digits.
std::string hexText(std::uint8_t value);

// "0b" and eight binary digits, Q7 first.
std::string binaryText(std::uint8_t value);

// The names of the set bits joined by separator, Q0 first, e.g. "Q0+Q3"; "none" for no bit.
std::string portBitNames(std::uint8_t bits, std::string_view separator);

// Each segment with its port bits, e.g. "a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2".
std::string wiringText(const SegmentMaskTable& masks);
