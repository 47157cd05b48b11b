// How a segment of the digit is drawn: its fill and its one-pixel outline, lit or dark. The
// design's red and black stand everywhere but in high contrast, where the segments take the
// system's colours, as the system's own controls do, so that they show on any scheme and lit and
// dark still differ at a glance. Whether high contrast is on, and its colours, each window asks
// its own system.
#pragma once

#include "form_design.h"

#include <optional>

struct SegmentLook {
    DesignColour fill;
    DesignColour outline;

    bool operator==(const SegmentLook&) const = default;
};

// The colours of the system's high-contrast scheme that the segments take: the background of a
// window and its text, and the background of a selection.
struct ContrastColours {
    DesignColour window;
    DesignColour windowText;
    DesignColour highlight;
};

// The design's look, or in high contrast a segment outlined in the window's text colour, filled
// with the window's background when dark and with the selection's when lit; where a scheme gives
// the selection the window's background, a lit segment is filled with the text colour instead.
SegmentLook segmentLook(bool lit, const std::optional<ContrastColours>& highContrast);
