#include "input_error.h"
#include "wiring_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr SegmentMaskTable Plain{1, 2, 4, 8, 16, 32, 64, 128};

TEST(ParseWiring, MaskListsAndOrders) {
    struct Row {
        const char* text;
        SegmentMaskTable masks;
    };
    const Row rows[] = {
        {"1,2,4,8,16,32,64,128", Plain},
        {"Q0,q1,Q2,Q3,Q4,Q5,Q6,Q7", Plain},
        // Blanks next to a comma belong to the comma.
        {"0x01, $02, 0b100 ,8,  16,32,64,0x80", Plain},
        {"0,255,3,8,8,32,64,128", {0, 255, 3, 8, 8, 32, 64, 128}},
        {"order:cehdafbg", DefaultSegmentMask},
        {"order:abcdefgh", Plain},
        {"order:gfedcbah", {64, 32, 16, 8, 4, 2, 1, 128}},
        {"order:--a-b-c-", {4, 16, 64, 0, 0, 0, 0, 0}},
        {"order:HGFEDCBA", {128, 64, 32, 16, 8, 4, 2, 1}},
        // The keyword follows the letters' rule: either case.
        {"ORDER:abcdefgh", Plain},
        {"Order:HGFEDCBA", {128, 64, 32, 16, 8, 4, 2, 1}},
        {"order:--------", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(parseWiring(row.text), row.masks) << row.text;
}

TEST(ParseWiring, FaultsSayWhatAndWhere) {
    struct Row {
        const char* text;
        const char* message;
    };
    const Row rows[] = {
        {"1,2,4,8,16,32,64", "give eight masks for a to h separated by commas, e.g. "
                             "16,64,1,8,2,32,128,4; got 7"},
        {"1,2,4,8,16,32,64,128,", "give eight masks for a to h separated by commas, e.g. "
                                  "16,64,1,8,2,32,128,4; got 9"},
        {"1,2,Q8,8,16,32,64,128", "'Q8' for segment c is not a mask; give 0 to 255 or Q0 to Q7"},
        {"1,2,4,8,16,32,64,256", "'256' for segment h is not a mask; give 0 to 255 or Q0 to Q7"},
        {"1,2,4,8,,32,64,128", "'' for segment e is not a mask; give 0 to 255 or Q0 to Q7"},
        // A blank at either end is next to no comma, so it is part of the number, as in decode.
        {" 16,64,1,8,2,32,128,4", "' 16' for segment a is not a mask; give 0 to 255 or Q0 to Q7"},
        {"16,64,1,8,2,32,128,4 ", "'4 ' for segment h is not a mask; give 0 to 255 or Q0 to Q7"},
        {"order:abc", "order: needs eight characters, the segment of each of Q0 to Q7 or - for "
                      "none, e.g. order:cehdafbg; got 3"},
        {"order:abcd\xc3\xa9"
         "fgh",
         "order: '\xc3\xa9' for Q4 is not a segment; give a to h, or - "
         "for none"},
        {"order:abc defg", "order: ' ' for Q3 is not a segment; give a to h, or - for none"},
        {"order:abcdefg\n", "order: '\\n' for Q7 is not a segment; give a to h, or - for none"},
        {"order:abcdefgA", "order: segment a stands for both Q0 and Q7"},
        {"ORDER:abc", "order: needs eight characters, the segment of each of Q0 to Q7 or - for "
                      "none, e.g. order:cehdafbg; got 3"},
        {"orders:abcdefgh", "'orders:abcdefgh' for segment a is not a mask; give 0 to 255 or Q0 "
                            "to Q7"},
    };
    for (const Row& row : rows) {
        try {
            parseWiring(row.text);
            ADD_FAILURE() << row.text << " was taken";
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()), row.message);
        }
    }
}

// Blanks beside a comma make a wiring as long as wanted; the length is bounded before any of it is
// read, so a pasted megabyte gets its answer at once.
TEST(ParseWiring, TheLongestWiring) {
    const std::string masks = "16,64,1,8,2,32,128,4";
    const auto padded = [&](std::size_t length) {
        return "16," + std::string(length - masks.size(), ' ') + masks.substr(3);
    };
    EXPECT_EQ(parseWiring(padded(MaxWiringLength)), DefaultSegmentMask);
    const char* tooLong =
        "the wiring is longer than 200 characters; give eight masks or an order: string";
    for (const std::string& text : {padded(MaxWiringLength + 1), std::string(1 << 20, ','),
                                    "order:" + std::string(1 << 20, 'a')}) {
        try {
            parseWiring(text);
            ADD_FAILURE() << text.size() << " characters were taken";
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()), tooLong);
        }
    }
}

TEST(WiringText, WrittenOut) {
    EXPECT_EQ(wiringText(DefaultSegmentMask), "a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2");
    EXPECT_EQ(wiringText({3, 0, 4, 8, 16, 32, 64, 128}),
              "a=Q0+Q1 b=none c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7");
    EXPECT_EQ(masksText(DefaultSegmentMask), "16,64,1,8,2,32,128,4");
    EXPECT_EQ(portBitNames(0x09, " "), "Q0 Q3");
    EXPECT_EQ(portBitNamed("q7"), 7);
    EXPECT_EQ(portBitNamed("Q8"), std::nullopt);
}

TEST(WiringOrder, OrNoneWithTheReason) {
    struct Row {
        SegmentMaskTable masks;
        const char* order;
        const char* missing;
    };
    const Row rows[] = {
        {DefaultSegmentMask, "order:cehdafbg", ""},
        {{1, 0, 0, 0, 0, 0, 0, 128}, "order:a------h", ""},
        {{3, 0, 4, 8, 16, 32, 64, 128},
         nullptr,
         "the wiring has no order: form, since segment a has several port bits (Q0+Q1)"},
        {{8, 64, 1, 8, 2, 32, 128, 4},
         nullptr,
         "the wiring has no order: form, since Q3 drives a and d together"},
    };
    for (const Row& row : rows) {
        const WiringOrder order = wiringOrder(row.masks);
        EXPECT_EQ(order.text, row.order ? std::optional<std::string>(row.order) : std::nullopt);
        EXPECT_EQ(order.missing, row.missing);
    }
}

TEST(WiringFaults, BitsFirstThenSegments) {
    EXPECT_TRUE(wiringFaults(DefaultSegmentMask).empty());
    using Kind = WiringFault::Kind;
    const std::vector<WiringFault> faults = wiringFaults({3, 0, 8, 8, 16, 32, 64, 128});
    const std::vector<std::pair<Kind, std::string>> expected{
        {Kind::BitDrivesNothing, "Q2 drives no segment"},
        {Kind::BitDrivesSeveral, "Q3 drives c and d together"},
        {Kind::SegmentHasSeveralBits, "segment a has several port bits, Q0+Q1"},
        {Kind::SegmentHasNoBit, "segment b has no port bit and never lights"},
    };
    ASSERT_EQ(faults.size(), expected.size());
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].kind, expected[i].first) << i;
        EXPECT_EQ(faults[i].text, expected[i].second) << i;
    }
}

TEST(WiringFaults, LinesFollowThePrefix) {
    EXPECT_EQ(wiringFaultLines(DefaultSegmentMask, "warning: "), "");
    EXPECT_EQ(wiringFaultLines({8, 64, 1, 8, 2, 32, 128, 4}, "warning: "),
              "warning: Q3 drives a and d together\nwarning: Q4 drives no segment\n");
    EXPECT_EQ(wiringFaultLines({0, 64, 1, 8, 2, 32, 128, 4}),
              "Q4 drives no segment\nsegment a has no port bit and never lights\n");
}

} // namespace
