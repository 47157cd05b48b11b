#include "form_layout.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Rounds numerator / denominator to the nearest whole number, halves away from zero.
int roundedQuotient(long long numerator, long long denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const long long half = denominator / 2;
    return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator
                                           : -((-numerator + half) / denominator));
}

} // namespace

int windowFontPixels(int dpi) {
    return roundedQuotient(static_cast<long long>(DesignFontPixels) * dpi, DesignDpi);
}

LayoutScale layoutScale(int dpi, int textHeight) {
    if (dpi == DesignDpi || textHeight == DesignTextHeight || textHeight <= 0)
        return {};
    return {textHeight, DesignTextHeight};
}

int scaled(int length, LayoutScale scale) {
    return roundedQuotient(static_cast<long long>(length) * scale.numerator, scale.denominator);
}

Place scaledPlace(const DesignRect& design, LayoutScale scale) {
    const int left = scaled(design.left, scale);
    const int top = scaled(design.top, scale);
    return {left, top, scaled(design.left + design.width, scale) - left,
            scaled(design.top + design.height, scale) - top};
}

// With W x H the group's size, C columns, R = ceil(count / C) rows and T the caption's text
// height: each item is (W - 10) / C wide and (H - T - 5) / R high, the rows start T + 1 rows down
// plus half of what the division left over, and each column starts 8 pixels in.
Place radioItemPlace(int k, int itemCount, int columns, int groupWidth, int groupHeight,
                     int textHeight) {
    columns = std::max(columns, 1);
    const int rows = std::max((itemCount + columns - 1) / columns, 1);
    const int itemWidth = (groupWidth - 10) / columns;
    const int freeHeight = groupHeight - textHeight - 5;
    const int itemHeight = freeHeight / rows;
    const int topMargin = textHeight + 1 + (freeHeight % rows) / 2;
    return {k / rows * itemWidth + 8, k % rows * itemHeight + topMargin, itemWidth, itemHeight};
}

ScrollRange scrollRange(bool settShown, LayoutScale scale) {
    const DesignRect* visible[] = {&SegmentPlaces[0], &SegmentPlaces[1], &SegmentPlaces[2],
                                   &SegmentPlaces[3], &SegmentPlaces[4], &SegmentPlaces[5],
                                   &SegmentPlaces[6], &SegmentPlaces[7], &Label1Place,
                                   &Image1Place,      &CheckBox9Place,   &SettPlace};
    ScrollRange range;
    for (const DesignRect* design : visible) {
        if (design == &SettPlace && !settShown)
            continue;
        const Place place = scaledPlace(*design, scale);
        range.width = std::max(range.width, place.right());
        range.height = std::max(range.height, place.bottom());
    }
    return range;
}
