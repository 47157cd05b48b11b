#include "form_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

void PrintTo(const Place& place, std::ostream* out) {
    *out << "(" << place.left << ", " << place.top << ") " << place.width << " x " << place.height;
}

void PrintTo(const LayoutScale& scale, std::ostream* out) {
    *out << scale.numerator << "/" << scale.denominator;
}

void PrintTo(const ScrollRange& range, std::ostream* out) {
    *out << range.width << " x " << range.height;
}

namespace {

TEST(WindowFont, GrowsWithTheResolutionRoundedHalfUp) {
    const struct {
        const char* name;
        int dpi;
        int pixels;
    } rows[] = {
        {"design", 96, 11}, {"125 %", 120, 14}, {"150 %, a half", 144, 17},
        {"200 %", 192, 22}, {"75 %", 72, 8},    {"175 %", 168, 19},
    };
    for (const auto& row : rows)
        EXPECT_EQ(windowFontPixels(row.dpi), row.pixels) << row.name;
}

TEST(LayoutScale, FollowsTheTextHeightOffTheDesignResolution) {
    const struct {
        const char* name;
        int dpi;
        int textHeight;
        LayoutScale scale;
    } rows[] = {
        {"design resolution, design font", 96, 13, {1, 1}},
        {"design resolution, another face", 96, 12, {1, 1}},
        {"other resolution, same text height", 120, 13, {1, 1}},
        {"150 %", 144, 20, {20, 13}},
        {"125 %", 120, 16, {16, 13}},
        {"smaller screen", 72, 10, {10, 13}},
        {"text not measured", 144, 0, {1, 1}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(layoutScale(row.dpi, row.textHeight), row.scale) << row.name;
}

TEST(LayoutScale, ScalesEachEdgeRoundingHalvesAwayFromZero) {
    const struct {
        const char* name;
        DesignRect design;
        LayoutScale scale;
        Place place;
    } rows[] = {
        {"unscaled", {50, 15, 91, 21}, {1, 1}, {50, 15, 91, 21}},
        // 76.9, 23.1, right 216.9, bottom 55.4.
        {"segment a at 20/13", {50, 15, 91, 21}, {20, 13}, {77, 23, 140, 32}},
        // 400, 23.1, right 501.5, bottom 301.5: both far edges round up.
        {"Settings at 20/13", {260, 15, 66, 181}, {20, 13}, {400, 23, 102, 279}},
        // Left 1.5 rounds to 2 and right 3 stays, so the width is 1, not 2.
        {"halves at 3/2", {1, 1, 1, 1}, {3, 2}, {2, 2, 1, 1}},
        {"smaller", {25, 30, 21, 71}, {10, 13}, {19, 23, 16, 55}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(scaledPlace(row.design, row.scale), row.place) << row.name;
}

// The design leaves gaps of a few pixels between the segments; scaling each edge on its own
// keeps every control clear of the others at any scale.
TEST(LayoutScale, NoTwoControlsOverlapAtAnyScale) {
    std::vector<DesignRect> controls(SegmentPlaces.begin(), SegmentPlaces.end());
    controls.insert(controls.end(), {Label1Place, Image1Place, CheckBox9Place, SettPlace});
    for (int textHeight = 8; textHeight <= 40; ++textHeight) {
        const LayoutScale scale{textHeight, DesignTextHeight};
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Place a = scaledPlace(controls[i], scale);
                const Place b = scaledPlace(controls[j], scale);
                const bool overlap = a.left < b.right() && b.left < a.right() &&
                                     a.top < b.bottom() && b.top < a.bottom();
                EXPECT_FALSE(overlap)
                    << "controls " << i << " and " << j << " at " << textHeight << "/13";
            }
        }
    }
}

TEST(RadioItems, StandInAColumnBelowTheCaption) {
    const struct {
        const char* name;
        int k;
        int columns;
        int width;
        int height;
        int textHeight;
        LayoutScale scale;
        Place place;
    } rows[] = {
        {"Q0 as designed", 0, 1, 66, 181, 13, {1, 1}, {8, 15, 56, 20}},
        {"Q1 as designed", 1, 1, 66, 181, 13, {1, 1}, {8, 35, 56, 20}},
        {"Q7 as designed", 7, 1, 66, 181, 13, {1, 1}, {8, 155, 56, 20}},
        // 164 free rows: 20 each and 4 left over, of which half go above.
        {"a face one pixel lower", 0, 1, 66, 181, 12, {1, 1}, {8, 15, 56, 20}},
        // 254 free rows: 31 each and 6 left over.
        {"Q3 in a larger group", 3, 1, 102, 279, 20, {1, 1}, {8, 117, 92, 31}},
        // The margins grow too: 12 in, 15 narrower, 251 free rows of which 3 are left over.
        {"Q0 at 20/13", 0, 1, 102, 279, 20, {20, 13}, {12, 23, 87, 31}},
        {"Q7 at 20/13", 7, 1, 102, 279, 20, {20, 13}, {12, 240, 87, 31}},
        {"second column", 5, 2, 130, 181, 13, {1, 1}, {68, 55, 60, 40}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(
            radioItemPlace(row.k, 8, row.columns, row.width, row.height, row.textHeight, row.scale),
            row.place)
            << row.name;
}

// The window on a screen of 96 and of 144 pixels per inch, where the window font of 17 pixels
// measures 20 for "0" or, in another face, the design's 13.
TEST(FormLayout, ScalesEveryPlaceAndIndentFromTheDesign) {
    const struct {
        const char* name;
        int dpi;
        int textHeight;
        int windowFontPixels;
        int readoutFontPixels;
        Place a;
        Place h;
        Place label1;
        Place image1;
        Place checkBox9;
        Place sett;
        int settCaptionIndent;
    } rows[] = {
        {"96 dpi",
         96,
         13,
         11,
         11,
         {50, 15, 91, 21},
         {180, 190, 21, 21},
         {10, 255, 131, 36},
         {215, 205, 106, 106},
         {155, 260, 56, 26},
         {260, 15, 66, 181},
         8},
        {"144 dpi",
         144,
         20,
         17,
         17,
         {77, 23, 140, 32},
         {277, 292, 32, 33},
         {15, 392, 202, 56},
         {331, 315, 163, 163},
         {238, 400, 87, 40},
         {400, 23, 102, 279},
         12},
        {"144 dpi, a face as high as the design's",
         144,
         13,
         17,
         11,
         {50, 15, 91, 21},
         {180, 190, 21, 21},
         {10, 255, 131, 36},
         {215, 205, 106, 106},
         {155, 260, 56, 26},
         {260, 15, 66, 181},
         8},
    };
    for (const auto& row : rows) {
        const FormLayout layout = formLayout(row.dpi, row.textHeight);
        EXPECT_EQ(layout.windowFontPixels, row.windowFontPixels) << row.name;
        EXPECT_EQ(layout.readoutFontPixels, row.readoutFontPixels) << row.name;
        EXPECT_EQ(layout.segments[0], row.a) << row.name;
        EXPECT_EQ(layout.segments[7], row.h) << row.name;
        EXPECT_EQ(layout.label1, row.label1) << row.name;
        EXPECT_EQ(layout.image1, row.image1) << row.name;
        EXPECT_EQ(layout.checkBox9, row.checkBox9) << row.name;
        EXPECT_EQ(layout.sett, row.sett) << row.name;
        EXPECT_EQ(layout.settCaptionIndent, row.settCaptionIndent) << row.name;
    }
}

TEST(ScrollRange, ReachesTheFurthestEdgesOfTheVisibleControls) {
    const struct {
        const char* name;
        bool settShown;
        LayoutScale scale;
        ScrollRange range;
    } rows[] = {
        {"the picture's edges", false, {1, 1}, {321, 311}},
        {"the group's right edge", true, {1, 1}, {326, 311}},
        {"the picture's at 20/13", false, {20, 13}, {494, 478}},
        {"the group's at 20/13", true, {20, 13}, {502, 478}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(scrollRange(row.settShown, row.scale), row.range) << row.name;
}

} // namespace
