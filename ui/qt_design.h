// The form library's design and layout in Qt's types: a place as a rectangle, a colour, and the
// design's faces at a pixel height. Which control takes which place is the window's business.
#pragma once

#include "form_design.h"
#include "form_layout.h"

#include <QColor>
#include <QFont>
#include <QRect>

inline QRect placeRect(const Place& place) {
    return {place.left, place.top, place.width, place.height};
}

inline QColor designColour(const DesignColour& colour) {
    return {colour.red, colour.green, colour.blue};
}

// DejaVu Sans stands in for the design's small sans-serif faces: at 11 pixels its text height is
// the 13 pixels the layout was drawn around.
QFont designFont(int pixels, bool bold);
