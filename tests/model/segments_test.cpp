#include "display_view.h"
#include "input_error.h"
#include "segments.h"

#include <gtest/gtest.h>

namespace {

TEST(SegmentLetters, ReadInAnyCaseAndOrder) {
    struct Row {
        const char* letters;
        SegmentSet segments;
    };
    const Row rows[] = {
        {"", 0}, {"a", 0x01}, {"abdeg", 0x5B}, {"GEDBA", 0x5B}, {"h", 0x80}, {"hgfedcba", 0xFF},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(parseSegmentLetters(row.letters), row.segments) << row.letters;
    }
    EXPECT_EQ(segmentLetters(0x5B), "abdeg");
    EXPECT_EQ(segmentLetters(0x81, " "), "a h");
    EXPECT_EQ(segmentList(0x09), "a and d");
    EXPECT_EQ(segmentList(0x0B), "a, b and d");
}

TEST(SegmentLetters, FaultsNameTheCharacter) {
    struct Row {
        const char* letters;
        const char* message;
    };
    const Row rows[] = {
        {"abx", "'x' is not a segment; segments are the letters a to h"},
        {"a b", "' ' is not a segment; segments are the letters a to h"},
        {"a\xc3\xa9", "'\xc3\xa9' is not a segment; segments are the letters a to h"},
        {"a\n", "'\\n' is not a segment; segments are the letters a to h"},
        {"abA", "segment 'a' is given twice"},
    };
    for (const Row& row : rows) {
        try {
            parseSegmentLetters(row.letters);
            ADD_FAILURE() << row.letters << " was taken";
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()), row.message);
        }
    }
}

TEST(DisplayView, TurnsAndMirrorsSegments) {
    struct Row {
        const char* seen;
        const char* turned;
        const char* mirrored;
        const char* both;
    };
    const Row rows[] = {
        {"a", "d", "a", "d"},
        {"b", "e", "f", "c"},
        {"c", "f", "e", "b"},
        {"d", "a", "d", "a"},
        {"e", "b", "c", "f"},
        {"f", "c", "b", "e"},
        {"g", "g", "g", "g"},
        {"h", "h", "h", "h"},
        {"acdefg", "abcdfg", "abcdeg", "abdefg"},
        {"abdeg", "abdeg", "acdfg", "acdfg"},
        {"", "", "", ""},
    };
    for (const Row& row : rows) {
        const SegmentSet seen = parseSegmentLetters(row.seen);
        EXPECT_EQ(segmentLetters(seenThrough(seen, {true, false})), row.turned) << row.seen;
        EXPECT_EQ(segmentLetters(seenThrough(seen, {false, true})), row.mirrored) << row.seen;
        EXPECT_EQ(segmentLetters(seenThrough(seen, {true, true})), row.both) << row.seen;
        EXPECT_EQ(segmentLetters(seenThrough(seen, {false, false})), row.seen) << row.seen;
    }
}

TEST(DisplayView, TurningOrMirroringTwiceGivesTheDisplayBack) {
    for (const DisplayView view :
         {DisplayView{true, false}, DisplayView{false, true}, DisplayView{true, true}}) {
        for (int value = 0; value < 256; ++value) {
            const auto segments = static_cast<SegmentSet>(value);
            EXPECT_EQ(seenThrough(seenThrough(segments, view), view), segments) << value;
        }
    }
}

} // namespace
