#include "segment_code.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

enum : Segment { a, b, c, d, e, f, g, h };

SegmentModel modelWithMasks(SegmentMaskTable masks) {
    SegmentModel model;
    model.SegmentMask = masks;
    return model;
}

void toggleAll(SegmentModel& model, std::initializer_list<Segment> segments) {
    for (Segment s : segments)
        ToggleSegment(model, s);
}

TEST(SegmentModel, StartsWithDefaultWiringAndNothingLit) {
    const SegmentModel model;
    EXPECT_EQ(model.SegmentMask, (SegmentMaskTable{16, 64, 1, 8, 2, 32, 128, 4}));
    EXPECT_EQ(model.PortByte, 0);
    EXPECT_EQ(model.SelectedSegment, 0);
    for (Segment s = 0; s < SegmentCount; ++s)
        EXPECT_FALSE(SegmentLit(model, s)) << s;
}

TEST(ReadoutText, MatchesWorkedTable) {
    struct Row {
        int portByte;
        bool invert;
        const char* text;
    };
    const Row rows[] = {
        {0, false, "0. ,   0x00"},     {0, true, "255. ,   0xFF"},  {10, false, "10. ,   0x0A"},
        {10, true, "245. ,   0xF5"},   {91, false, "91. ,   0x5B"}, {91, true, "164. ,   0xA4"},
        {255, false, "255. ,   0xFF"}, {255, true, "0. ,   0x00"},
    };
    for (const Row& row : rows) {
        SegmentModel model;
        model.PortByte = static_cast<std::uint8_t>(row.portByte);
        EXPECT_EQ(ReadoutText(OutputCode(model, row.invert)), row.text)
            << row.portByte << (row.invert ? " inverted" : "");
    }
}

// Where the decimal part changes length and the hexadecimal part its leading zero.
TEST(ReadoutText, DigitCountsAndLeadingZero) {
    const std::pair<int, const char*> rows[] = {
        {9, "9. ,   0x09"},   {15, "15. ,   0x0F"},   {16, "16. ,   0x10"},
        {99, "99. ,   0x63"}, {100, "100. ,   0x64"}, {171, "171. ,   0xAB"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(ReadoutText(static_cast<std::uint8_t>(value)), text);
}

TEST(ToggleSegment, DigitTwoWithDefaultWiring) {
    SegmentModel model;
    toggleAll(model, {a, b, d, e, g});
    EXPECT_EQ(model.PortByte, 218);
    EXPECT_EQ(ReadoutText(OutputCode(model, false)), "218. ,   0xDA");
    EXPECT_EQ(ReadoutText(OutputCode(model, true)), "37. ,   0x25");
    toggleAll(model, {c, f, h});
    EXPECT_EQ(model.PortByte, 255);
}

TEST(ToggleSegment, FlipsTheWholeMaskAndTwiceRestoresPortByte) {
    struct Row {
        std::uint8_t mask;
        std::uint8_t once;
    };
    const Row rows[] = {{0x00, 0x5A}, {0x01, 0x5B}, {0x02, 0x58}, {0x0F, 0x55}, {0xFF, 0xA5}};
    for (const Row& row : rows) {
        SegmentModel model = modelWithMasks({row.mask, 0, 0, 0, 0, 0, 0, 0});
        model.PortByte = 0x5A;
        ToggleSegment(model, a);
        EXPECT_EQ(model.PortByte, row.once) << int(row.mask);
        ToggleSegment(model, a);
        EXPECT_EQ(model.PortByte, 0x5A) << int(row.mask);
    }
}

TEST(ToggleSegment, SharedBitLightsBothSegments) {
    SegmentModel model = modelWithMasks({8, 64, 1, 8, 2, 32, 128, 4});
    ToggleSegment(model, a);
    EXPECT_TRUE(SegmentLit(model, a));
    EXPECT_TRUE(SegmentLit(model, d));
    ToggleSegment(model, d);
    EXPECT_FALSE(SegmentLit(model, a));
    EXPECT_FALSE(SegmentLit(model, d));
    EXPECT_EQ(model.PortByte, 0);
}

TEST(ToggleSegment, ZeroMaskChangesNothingAndIsNeverLit) {
    SegmentModel model = modelWithMasks({0, 64, 1, 8, 2, 32, 128, 4});
    model.PortByte = 0xFF;
    ToggleSegment(model, a);
    EXPECT_EQ(model.PortByte, 0xFF);
    EXPECT_FALSE(SegmentLit(model, a));
}

TEST(ToggleSegment, SeveralBitMaskFlipsThemTogetherAndStaysLitOnAny) {
    SegmentModel model = modelWithMasks({3, 64, 1, 8, 2, 32, 128, 4});
    ToggleSegment(model, a);
    EXPECT_EQ(model.PortByte, 3);
    ToggleSegment(model, c); // c drives Q0 alone
    EXPECT_EQ(model.PortByte, 2);
    EXPECT_TRUE(SegmentLit(model, a));
    EXPECT_FALSE(SegmentLit(model, c));
    ToggleSegment(model, e); // e drives Q1 alone
    EXPECT_FALSE(SegmentLit(model, a));
}

TEST(SegmentLit, IgnoresInvert) {
    SegmentModel model;
    ToggleSegment(model, b);
    EXPECT_EQ(OutputCode(model, true), 191);
    for (Segment s = 0; s < SegmentCount; ++s)
        EXPECT_EQ(SegmentLit(model, s), s == b) << s;
}

TEST(MaskToBitIndex, OneBitMasksAndTheRest) {
    struct Row {
        std::uint8_t mask;
        int index;
    };
    const Row rows[] = {{1, 0},  {2, 1},   {4, 2},  {8, 3},  {16, 4},   {32, 5},
                        {64, 6}, {128, 7}, {0, -1}, {3, -1}, {255, -1}, {0x90, -1}};
    for (const Row& row : rows) {
        const SegmentModel model = modelWithMasks({0, 0, 0, 0, 0, 0, 0, row.mask});
        EXPECT_EQ(MaskToBitIndex(model, h), row.index) << int(row.mask);
    }
}

TEST(MaskToBitIndex, DefaultWiringPerSegment) {
    const SegmentModel model;
    const int expected[SegmentCount] = {4, 6, 0, 3, 1, 5, 7, 2};
    for (Segment s = 0; s < SegmentCount; ++s)
        EXPECT_EQ(MaskToBitIndex(model, s), expected[s]) << s;
}

TEST(AssignBit, WiresSelectedSegmentOnly) {
    SegmentModel model;
    SelectSegment(model, f);
    AssignBit(model, 0);
    EXPECT_EQ(model.SegmentMask, (SegmentMaskTable{16, 64, 1, 8, 2, 1, 128, 4}));
    EXPECT_EQ(model.SelectedSegment, f);
}

TEST(AssignBit, ReplacesSeveralBitMaskWithOne) {
    SegmentModel model = modelWithMasks({0xFF, 64, 1, 8, 2, 32, 128, 4});
    AssignBit(model, 7);
    EXPECT_EQ(model.SegmentMask[a], 128);
}

TEST(AssignBit, OutOfRangeIndexChangesNothing) {
    for (int k : {-1, 8, 100, -100}) {
        SegmentModel model;
        SelectSegment(model, c);
        AssignBit(model, k);
        EXPECT_EQ(model.SegmentMask, DefaultSegmentMask) << k;
    }
}

TEST(AssignBit, ItsOwnIndexLeavesOneBitMaskUnchanged) {
    SegmentModel model;
    for (Segment s = 0; s < SegmentCount; ++s) {
        SelectSegment(model, s);
        AssignBit(model, MaskToBitIndex(model, s));
    }
    EXPECT_EQ(model.SegmentMask, DefaultSegmentMask);
}

TEST(AssignBit, RewiringKeepsPortByte) {
    SegmentModel model;
    ToggleSegment(model, a);
    SelectSegment(model, a);
    AssignBit(model, 0);
    EXPECT_EQ(model.SegmentMask[a], 1);
    EXPECT_EQ(model.PortByte, 16);
    for (Segment s = 0; s < SegmentCount; ++s)
        EXPECT_FALSE(SegmentLit(model, s)) << s;
    EXPECT_EQ(ReadoutText(OutputCode(model, false)), "16. ,   0x10");
}

} // namespace
