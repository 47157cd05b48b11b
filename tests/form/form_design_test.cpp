#include "form_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

bool inside(const DesignRect& inner, const DesignRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool overlap(const DesignRect& p, const DesignRect& q) {
    return p.left < q.left + q.width && q.left < p.left + p.width && p.top < q.top + q.height &&
           q.top < p.top + p.height;
}

std::string letter(Segment i) {
    return std::string(1, segmentLetter(i));
}

// A press reaches a segment anywhere on its bar, and nowhere on another segment's area or on
// another control, so a tap can never land on two controls or miss its own bar.
TEST(FormDesign, TouchAreasHoldTheirBarAndOverlapNothing) {
    for (Segment i = 0; i < SegmentCount; ++i) {
        EXPECT_TRUE(inside(SegmentPlaces[i], SegmentTouchAreas[i])) << letter(i);
        for (Segment j = i + 1; j < SegmentCount; ++j)
            EXPECT_FALSE(overlap(SegmentTouchAreas[i], SegmentTouchAreas[j]))
                << letter(i) << " and " << letter(j);
        for (const DesignRect& control : {Label1Place, Image1Place, CheckBox9Place, SettPlace})
            EXPECT_FALSE(overlap(SegmentTouchAreas[i], control)) << letter(i);
    }
}

// The areas tile their bounding box: any point of the digit's box reaches some segment, so the
// page can lay the box out as one block.
TEST(FormDesign, TouchAreasTileTheDigitsBox) {
    int right = 0;
    int bottom = 0;
    int covered = 0;
    for (const DesignRect& area : SegmentTouchAreas) {
        right = std::max(right, area.left + area.width);
        bottom = std::max(bottom, area.top + area.height);
        covered += area.width * area.height;
    }
    EXPECT_EQ(covered, right * bottom);
}

TEST(FormDesign, SettNameSaysTheSegment) {
    EXPECT_EQ(settName(0), "Settings — segment a");
    EXPECT_EQ(settName(7), "Settings — segment h");
}

} // namespace
