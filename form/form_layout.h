// The one layout rule of the windows, in plain numbers: the window font's height at a screen
// resolution, the scale that follows from its text height, each control's place at that scale,
// the places of the Settings group's items and the scroll range. Each window asks its own system
// for the resolution and measures its own font's text height, then places its controls by these
// answers; the page lays the design out by the same places.
#pragma once

#include "form_design.h"

// A rectangle in the window's pixels.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool contains(int x, int y) const {
        return x >= left && x < right() && y >= top && y < bottom();
    }
    bool operator==(const Place&) const = default;
};

// The ratio by which every edge of the layout is multiplied.
struct LayoutScale {
    int numerator = 1;
    int denominator = 1;

    bool operator==(const LayoutScale&) const = default;
};

// The window font's character height on a screen of dpi pixels per inch, rounded.
int windowFontPixels(int dpi);

// The layout's scale on a screen of dpi pixels per inch, where the text "0" in the window font is
// textHeight pixels high: none at the design resolution, and none where the text height is the
// design's; otherwise the text height over the design's.
LayoutScale layoutScale(int dpi, int textHeight);

// A length of the design scaled and rounded, halves away from zero.
int scaled(int length, LayoutScale scale);

// A control's place at the scale: each edge on its own, so that neighbours keep their gaps.
Place scaledPlace(const DesignRect& design, LayoutScale scale);

// The place of item k of a radio group of the given size, relative to the group: the items stand
// in columns, top to bottom and then left to right, below a caption whose text is textHeight high.
Place radioItemPlace(int k, int itemCount, int columns, int groupWidth, int groupHeight,
                     int textHeight);

// How far the window scrolls: to the furthest right and bottom edges of the visible controls.
struct ScrollRange {
    int width = 0;
    int height = 0;

    bool operator==(const ScrollRange&) const = default;
};
ScrollRange scrollRange(bool settShown, LayoutScale scale);
