#include "display_view.h"

#include <array>

namespace {

using SegmentPlaces = std::array<Segment, SegmentCount>;

// Where each segment a..h goes.
constexpr SegmentPlaces Turned{3, 4, 5, 0, 1, 2, 6, 7};
constexpr SegmentPlaces Mirrored{0, 5, 4, 3, 2, 1, 6, 7};

SegmentSet moved(SegmentSet segments, const SegmentPlaces& places) {
    SegmentSet result = 0;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (contains(segments, s))
            result |= segmentBit(places[s]);
    }
    return result;
}

} // namespace

SegmentSet seenThrough(SegmentSet segments, DisplayView view) {
    if (view.flip)
        segments = moved(segments, Turned);
    if (view.mirror)
        segments = moved(segments, Mirrored);
    return segments;
}
