#include "form_layout.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A radio group's caption and its items stand this far in from its left edge, in design pixels.
constexpr int GroupIndent = 8;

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
// plus half of what the division left over, and each column starts 8 pixels in; the margins of
// 10, 5, 1 and 8 pixels are the design's, scaled.
Place radioItemPlace(int k, int itemCount, int columns, int groupWidth, int groupHeight,
                     int textHeight, LayoutScale scale) {
    columns = std::max(columns, 1);
    const int rows = std::max((itemCount + columns - 1) / columns, 1);
    const int itemWidth = (groupWidth - scaled(10, scale)) / columns;
    const int freeHeight = groupHeight - textHeight - scaled(5, scale);
    const int itemHeight = freeHeight / rows;
    const int topMargin = textHeight + scaled(1, scale) + (freeHeight % rows) / 2;
    return {k / rows * itemWidth + scaled(GroupIndent, scale), k % rows * itemHeight + topMargin,
            itemWidth, itemHeight};
}

int groupCaptionIndent(LayoutScale scale) {
    return scaled(GroupIndent, scale);
}

FormLayout formLayout(int dpi, int textHeight) {
    FormLayout layout;
    layout.windowFontPixels = windowFontPixels(dpi);
    layout.scale = layoutScale(dpi, textHeight);
    layout.readoutFontPixels = scaled(DesignFontPixels, layout.scale);
    for (Segment i = 0; i < SegmentCount; ++i)
        layout.segments[i] = scaledPlace(SegmentPlaces[i], layout.scale);
    layout.label1 = scaledPlace(Label1Place, layout.scale);
    layout.image1 = scaledPlace(Image1Place, layout.scale);
    layout.checkBox9 = scaledPlace(CheckBox9Place, layout.scale);
    layout.sett = scaledPlace(SettPlace, layout.scale);
    layout.settCaptionIndent = groupCaptionIndent(layout.scale);
    return layout;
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
