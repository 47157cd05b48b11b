// How the viewer sees the display: turned 180 degrees, in a mirror, or both, and which of the
// display's own segments stand where the viewer names one. Naming and drawing the segments is
// left to the callers.
#pragma once

#include "segments.h"

struct DisplayView {
    bool flip = false;
    bool mirror = false;
};

// The display's own segments that the viewer sees as the given ones. Turning or mirroring twice
// gives the display back, and the two commute, so the same call also turns the display's segments
// into what the viewer sees. Turning swaps a and d, b and e, c and f; a mirror swaps b and f, c and
// e; g and the point h keep their places, since the point has no twin on the other side of the
// digit.
SegmentSet seenThrough(SegmentSet segments, DisplayView view);
