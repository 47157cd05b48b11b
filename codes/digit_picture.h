// A text picture of the display for a set of lit segments, five lines of bars drawn with '-' and
// '|' and the point as '.', for printing in a terminal. Which segments are lit is decided by the
// caller.
#pragma once

#include "segments.h"

#include <string>

// Five lines, each ended by a newline and without trailing spaces; unlit segments are blank.
std::string digitPicture(SegmentSet segments);
