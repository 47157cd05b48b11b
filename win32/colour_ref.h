// A colour of the design as GDI takes it.
#pragma once

#include "form_design.h"

#include <windows.h>

inline COLORREF colourRef(const DesignColour& colour) {
    return RGB(colour.red, colour.green, colour.blue);
}
