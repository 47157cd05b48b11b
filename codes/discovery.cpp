#include "discovery.h"

#include "port_wiring.h"

std::uint8_t discoveryByte(int k, bool invert) {
    return shownCode(static_cast<std::uint8_t>(1u << k), invert);
}

SegmentSet addDiscoveredBit(SegmentMaskTable& masks, int k, SegmentSet seen, DisplayView view) {
    const SegmentSet segments = seenThrough(seen, view);
    SegmentSet wiredBefore = 0;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (!contains(segments, s))
            continue;
        if (masks[s] != 0)
            wiredBefore |= segmentBit(s);
        masks[s] |= static_cast<std::uint8_t>(1u << k);
    }
    return wiredBefore;
}
