// A display's wiring to the port as a whole: the bytes that light sets of segments and the
// segments a byte lights, with the Invert choice, through the same model operations the window's
// redraw uses. Writing and reading wirings as text is left to wiring_text.h.
#pragma once

#include "segment_code.h"
#include "segments.h"

#include <cstdint>
#include <vector>

// The port bits of each segment and whether the display lights on a low level.
struct PortWiring {
    SegmentMaskTable masks = DefaultSegmentMask;
    bool invert = false;
};

// OutputCode of a port byte: the byte itself, or its complement under invert. The complement is
// its own inverse, so the same call gives the port byte behind a code shown under invert.
std::uint8_t shownCode(std::uint8_t portByte, bool invert);

// The byte that lights every segment of the set: the union of their masks, complemented by
// OutputCode under invert. Unlike the window's clicks, which toggle, two segments that share a
// bit both stay lit.
std::uint8_t encodeSegments(const SegmentMaskTable& masks, SegmentSet segments, bool invert);

// The segments a byte on the port lights: complemented first under invert, then SegmentLit for
// each segment.
SegmentSet decodeByte(const SegmentMaskTable& masks, std::uint8_t code, bool invert);

// The segments whose masks hold port bit k.
SegmentSet segmentsOnBit(const SegmentMaskTable& masks, int k);

// The port bits that no segment's mask contains.
std::uint8_t unwiredBits(const SegmentMaskTable& masks);

// The port bits that drive more than one segment.
std::uint8_t sharedBits(const SegmentMaskTable& masks);

// A port bit that lighting a set turns on, with the segments it lights that the set left out.
struct StrayLight {
    int bit;
    SegmentSet segments;
};

// Each bit of encodeSegments' union that also drives segments outside the set, Q0 first; empty
// when the byte lights exactly the set.
std::vector<StrayLight> strayLights(const SegmentMaskTable& masks, SegmentSet segments);
