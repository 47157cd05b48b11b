#include "segment_look.h"

SegmentLook segmentLook(bool lit, const std::optional<ContrastColours>& highContrast) {
    if (!highContrast)
        return {lit ? LitColour : DarkColour, OutlineColour};
    const ContrastColours& scheme = *highContrast;
    if (!lit)
        return {scheme.window, scheme.windowText};
    return {scheme.highlight == scheme.window ? scheme.windowText : scheme.highlight,
            scheme.windowText};
}
