// The one layout rule of the windows, in plain numbers: the window font's height at a screen
// resolution, the scale that follows from its text height, each control's place at that scale,
// the places of the Settings group's items and the scroll range. Each window asks its own system
// for the resolution and measures its own font's text height, then places its controls by these
// answers; the page lays the design out by the same places.
#pragma once

#include "form_design.h"

#include <array>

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
// The margins around them grow with the layout's scale.
Place radioItemPlace(int k, int itemCount, int columns, int groupWidth, int groupHeight,
                     int textHeight, LayoutScale scale = {});

// How far a radio group's caption is set into the top edge of its frame, from the left.
int groupCaptionIndent(LayoutScale scale);

// Everything the rule decides for a window on one screen: the window font's and the readout's
// character heights, the scale, and each control's place and indent.
struct FormLayout {
    int windowFontPixels = 0;
    int readoutFontPixels = 0;
    LayoutScale scale;
    std::array<Place, SegmentCount> segments{};
    Place label1;
    Place image1;
    Place checkBox9;
    Place sett;
    int settCaptionIndent = 0;

    bool operator==(const FormLayout&) const = default;
};

// The layout on a screen of dpi pixels per inch, where the text "0" in the window font of
// windowFontPixels(dpi) is textHeight pixels high. It is made from the design each time, never
// from an earlier layout, so a window moved to another screen and back is laid out as before.
FormLayout formLayout(int dpi, int textHeight);

// How far the window scrolls: to the furthest right and bottom edges of the visible controls.
struct ScrollRange {
    int width = 0;
    int height = 0;

    bool operator==(const ScrollRange&) const = default;
};
ScrollRange scrollRange(bool settShown, LayoutScale scale);
