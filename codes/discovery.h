// Finding a display's wiring by asking, one port bit at a time: the byte that lights bit k alone,
// and the bit added to the segments the viewer saw light. segcode asks on a terminal and the
// browser page with buttons; how the question is put and the answer read is left to them.
#pragma once

#include "display_view.h"
#include "segment_code.h"
#include "segments.h"

#include <cstdint>

// The byte to put on the port so that bit k alone is on: 2^k, complemented under invert.
std::uint8_t discoveryByte(int k, bool invert);

// Wires port bit k to the display's own segments behind those the viewer saw light for it (none
// for a bit that lights nothing), beside any bits they have already. Returns those of them that
// had a bit already, so that the caller can warn.
SegmentSet addDiscoveredBit(SegmentMaskTable& masks, int k, SegmentSet seen, DisplayView view);
