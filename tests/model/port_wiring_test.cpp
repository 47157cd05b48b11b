#include "port_wiring.h"

#include <gtest/gtest.h>

namespace {

// a and d share Q3; the rest as the default wiring.
constexpr SegmentMaskTable SharedQ3{8, 64, 1, 8, 2, 32, 128, 4};

TEST(Encode, LightsTheUnionOfTheSegmentsBits) {
    struct Row {
        const char* name;
        SegmentMaskTable masks;
        SegmentSet segments;
        bool invert;
        int code;
    };
    const Row rows[] = {
        {"digit 2, default wiring", DefaultSegmentMask, 0x5B, false, 0xDA},
        {"digit 2 under invert", DefaultSegmentMask, 0x5B, true, 0x25},
        {"nothing", DefaultSegmentMask, 0, false, 0x00},
        {"nothing under invert", DefaultSegmentMask, 0, true, 0xFF},
        // Toggling a then d would give 0; the byte that lights both is Q3.
        {"a and d on one bit", SharedQ3, 0x09, false, 0x08},
        {"a alone on a shared bit", SharedQ3, 0x01, false, 0x08},
        {"a, b and d, shared bit under invert", SharedQ3, 0x0B, true, 0xB7},
        {"a segment on two bits", {3, 64, 1, 8, 2, 32, 128, 4}, 0x05, false, 0x03},
        {"a segment with no bit", {0, 64, 1, 8, 2, 32, 128, 4}, 0x01, false, 0x00},
    };
    for (const Row& row : rows)
        EXPECT_EQ(encodeSegments(row.masks, row.segments, row.invert), row.code) << row.name;
}

TEST(Encode, StrayLightsNameEachBitThatAlsoLightsSegmentsNotAskedFor) {
    EXPECT_TRUE(strayLights(DefaultSegmentMask, 0x5B).empty());
    EXPECT_TRUE(strayLights(SharedQ3, 0x09).empty());
    const std::vector<StrayLight> strays = strayLights(SharedQ3, 0x01);
    ASSERT_EQ(strays.size(), 1u);
    EXPECT_EQ(strays[0].bit, 3);
    EXPECT_EQ(strays[0].segments, 0x08);
    const SegmentMaskTable everyBitOnA{0xFF, 1, 2, 4, 8, 16, 32, 64};
    EXPECT_EQ(strayLights(everyBitOnA, 0x01).size(), 7u);
}

TEST(Decode, LitSegmentsAndBits) {
    EXPECT_EQ(decodeByte(DefaultSegmentMask, 0xDA, false), 0x5B);
    EXPECT_EQ(decodeByte(DefaultSegmentMask, 0x25, true), 0x5B);
    EXPECT_EQ(decodeByte(SharedQ3, 0x08, false), 0x09);
    EXPECT_EQ(shownCode(0x25, true), 0xDA);
    EXPECT_EQ(shownCode(0x25, false), 0x25);
    EXPECT_EQ(unwiredBits(SharedQ3), 0x10);
    EXPECT_EQ(sharedBits(SharedQ3), 0x08);
    EXPECT_EQ(sharedBits(DefaultSegmentMask), 0x00);
    EXPECT_EQ(segmentsOnBit(SharedQ3, 3), 0x09);
}

} // namespace
