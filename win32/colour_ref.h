// The design's colours as GDI takes them, and the system's as the design gives them.
#pragma once

#include "form_design.h"

#include <windows.h>

inline COLORREF colourRef(const DesignColour& colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// A colour of the system as the design's colours are given.
inline DesignColour designColour(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}
