#include "discovery.h"

#include <gtest/gtest.h>

namespace {

enum : Segment { a, b, c, d, e, f, g, h };

TEST(Discovery, ByteLightsTheOneBitAndIsComplementedUnderInvert) {
    struct Row {
        int bit;
        bool invert;
        int byte;
    };
    const Row rows[] = {{0, false, 0x01}, {3, false, 0x08}, {7, false, 0x80},
                        {0, true, 0xFE},  {3, true, 0xF7},  {7, true, 0x7F}};
    for (const Row& row : rows)
        EXPECT_EQ(discoveryByte(row.bit, row.invert), row.byte) << row.bit << row.invert;
}

TEST(Discovery, AnswersBuildTheWiringSeenThroughTheView) {
    struct Row {
        const char* name;
        DisplayView view;
        // What the viewer saw light for Q0 to Q7.
        SegmentSet seen[8];
        SegmentMaskTable masks;
    };
    const Row rows[] = {
        {"upright, one segment a bit",
         {},
         {segmentBit(c), segmentBit(e), segmentBit(h), segmentBit(d), segmentBit(a), segmentBit(f),
          segmentBit(b), segmentBit(g)},
         {16, 64, 1, 8, 2, 32, 128, 4}},
        {"turned: a seen is d on the display",
         {true, false},
         {segmentBit(a), 0, 0, 0, 0, 0, 0, segmentBit(h)},
         {0, 0, 0, 1, 0, 0, 0, 128}},
        {"mirrored: b seen is f; a segment seen for two bits gets both",
         {false, true},
         {segmentBit(b), segmentBit(b), 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 3, 0, 0}},
    };
    for (const Row& row : rows) {
        SegmentMaskTable masks{};
        for (int k = 0; k < 8; ++k)
            addDiscoveredBit(masks, k, row.seen[k], row.view);
        EXPECT_EQ(masks, row.masks) << row.name;
    }
}

TEST(Discovery, SaysWhichSegmentsHadABitAlready) {
    SegmentMaskTable masks{};
    EXPECT_EQ(addDiscoveredBit(masks, 0, segmentBit(a), {}), 0);
    EXPECT_EQ(addDiscoveredBit(masks, 1, segmentBit(b), {}), 0);
    EXPECT_EQ(addDiscoveredBit(masks, 2, segmentBit(a), {}), segmentBit(a));
    EXPECT_EQ(masks[a], 5);
}

} // namespace
