#include "code_listing.h"
#include "formats.h"
#include "listing_lines.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// The table's listing in the format, the default wiring and view unless given.
std::string tableText(OutputFormat format, PortWiring wiring = {}, bool withPoint = false) {
    return formatListing(tableListing(wiring, {}, withPoint), format);
}

// The bytes worked out by hand from each glyph's segments, each as decimal, hexadecimal and binary:
// with the default wiring (a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2) and with a=Q0 ... h=Q7, lit by
// a high and by a low bit.
struct ExpectedRow {
    const char* glyph;
    const char* segments;
    const char* defaultHigh;
    const char* defaultLow;
    const char* plainHigh;
    const char* plainLow;
};

const ExpectedRow Expected[] = {
    {"0", "abcdef", "123,0x7B,0b01111011", "132,0x84,0b10000100", "63,0x3F,0b00111111",
     "192,0xC0,0b11000000"},
    {"1", "bc", "65,0x41,0b01000001", "190,0xBE,0b10111110", "6,0x06,0b00000110",
     "249,0xF9,0b11111001"},
    {"2", "abdeg", "218,0xDA,0b11011010", "37,0x25,0b00100101", "91,0x5B,0b01011011",
     "164,0xA4,0b10100100"},
    {"3", "abcdg", "217,0xD9,0b11011001", "38,0x26,0b00100110", "79,0x4F,0b01001111",
     "176,0xB0,0b10110000"},
    {"4", "bcfg", "225,0xE1,0b11100001", "30,0x1E,0b00011110", "102,0x66,0b01100110",
     "153,0x99,0b10011001"},
    {"5", "acdfg", "185,0xB9,0b10111001", "70,0x46,0b01000110", "109,0x6D,0b01101101",
     "146,0x92,0b10010010"},
    {"6", "acdefg", "187,0xBB,0b10111011", "68,0x44,0b01000100", "125,0x7D,0b01111101",
     "130,0x82,0b10000010"},
    {"7", "abc", "81,0x51,0b01010001", "174,0xAE,0b10101110", "7,0x07,0b00000111",
     "248,0xF8,0b11111000"},
    {"8", "abcdefg", "251,0xFB,0b11111011", "4,0x04,0b00000100", "127,0x7F,0b01111111",
     "128,0x80,0b10000000"},
    {"9", "abcdfg", "249,0xF9,0b11111001", "6,0x06,0b00000110", "111,0x6F,0b01101111",
     "144,0x90,0b10010000"},
    {"A", "abcefg", "243,0xF3,0b11110011", "12,0x0C,0b00001100", "119,0x77,0b01110111",
     "136,0x88,0b10001000"},
    {"b", "cdefg", "171,0xAB,0b10101011", "84,0x54,0b01010100", "124,0x7C,0b01111100",
     "131,0x83,0b10000011"},
    {"C", "adef", "58,0x3A,0b00111010", "197,0xC5,0b11000101", "57,0x39,0b00111001",
     "198,0xC6,0b11000110"},
    {"d", "bcdeg", "203,0xCB,0b11001011", "52,0x34,0b00110100", "94,0x5E,0b01011110",
     "161,0xA1,0b10100001"},
    {"E", "adefg", "186,0xBA,0b10111010", "69,0x45,0b01000101", "121,0x79,0b01111001",
     "134,0x86,0b10000110"},
    {"F", "aefg", "178,0xB2,0b10110010", "77,0x4D,0b01001101", "113,0x71,0b01110001",
     "142,0x8E,0b10001110"},
    {"H", "bcefg", "227,0xE3,0b11100011", "28,0x1C,0b00011100", "118,0x76,0b01110110",
     "137,0x89,0b10001001"},
    {"L", "def", "42,0x2A,0b00101010", "213,0xD5,0b11010101", "56,0x38,0b00111000",
     "199,0xC7,0b11000111"},
    {"P", "abefg", "242,0xF2,0b11110010", "13,0x0D,0b00001101", "115,0x73,0b01110011",
     "140,0x8C,0b10001100"},
    {"U", "bcdef", "107,0x6B,0b01101011", "148,0x94,0b10010100", "62,0x3E,0b00111110",
     "193,0xC1,0b11000001"},
    {"-", "g", "128,0x80,0b10000000", "127,0x7F,0b01111111", "64,0x40,0b01000000",
     "191,0xBF,0b10111111"},
    {"blank", "", "0,0x00,0b00000000", "255,0xFF,0b11111111", "0,0x00,0b00000000",
     "255,0xFF,0b11111111"},
};

struct TableCase {
    const char* name;
    PortWiring wiring;
    const char* ExpectedRow::*column;
};

void PrintTo(const TableCase& tableCase, std::ostream* os) {
    *os << tableCase.name;
}

class CodeTable : public testing::TestWithParam<TableCase> {};

// The csv rows name each glyph and its segments beside the byte in three notations, so one run
// checks the glyph order, the segment lists and every number.
TEST_P(CodeTable, MatchesHandWorkedBytes) {
    const std::vector<std::string> lines =
        outputLines(tableText(OutputFormat::Csv, GetParam().wiring));
    ASSERT_EQ(lines.size(), std::size(Expected) + 1);
    EXPECT_EQ(lines[0], "glyph,segments,dec,hex,bin");
    for (std::size_t i = 0; i < std::size(Expected); ++i) {
        const ExpectedRow& row = Expected[i];
        EXPECT_EQ(lines[i + 1],
                  std::string(row.glyph) + ',' + row.segments + ',' + row.*GetParam().column);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WiringsAndPolarities, CodeTable,
    testing::Values(
        TableCase{"DefaultHigh", {DefaultSegmentMask, false}, &ExpectedRow::defaultHigh},
        TableCase{"DefaultLow", {DefaultSegmentMask, true}, &ExpectedRow::defaultLow},
        TableCase{"PlainHigh", {PlainMasks, false}, &ExpectedRow::plainHigh},
        TableCase{"PlainLow", {PlainMasks, true}, &ExpectedRow::plainLow}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST(CodeTableFormat, CArrayWithCommentPerEntry) {
    const std::vector<std::string> lines = outputLines(tableText(OutputFormat::C));
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "/* Segment codes of the table's glyphs,");
    EXPECT_EQ(lines[1], "   for the wiring a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2;");
    EXPECT_EQ(lines[2], "   segments lit by a high bit, display upright and not mirrored. */");
    EXPECT_EQ(lines[3], "static const unsigned char segment_codes[22] = {");
    EXPECT_EQ(lines[4], "    0x7B, /* 0: a b c d e f */");
    EXPECT_EQ(lines[6], "    0xDA, /* 2: a b d e g */");
    EXPECT_EQ(lines[24], "    0x80, /* -: g */");
    EXPECT_EQ(lines[25], "    0x00, /* blank */");
    EXPECT_EQ(lines[26], "};");
}

TEST(CodeTableFormat, CArrayNamesPolarityPointAndSeveralBitMasks) {
    const std::vector<std::string> lines =
        outputLines(tableText(OutputFormat::C, {{3, 0, 4, 8, 16, 32, 64, 128}, true}, true));
    ASSERT_GE(lines.size(), 26u);
    EXPECT_EQ(lines[1], "   for the wiring a=Q0+Q1 b=none c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7;");
    EXPECT_EQ(lines[2],
              "   segments lit by a low bit, display upright and not mirrored, point lit in every "
              "entry. */");
    // 0 lights a, b, c, d, e, f and h: Q0 to Q5 and Q7, 0xBF, inverted.
    EXPECT_EQ(lines[4], "    0x40, /* 0: a b c d e f h */");
    EXPECT_EQ(lines[25], "    0x7F, /* blank: h */");
}

TEST(CodeTableFormat, ColumnFormatsPadTheGlyphName) {
    struct Row {
        OutputFormat format;
        const char* two;
        const char* blank;
    };
    const Row rows[] = {
        {OutputFormat::Hex, "2     0xDA", "blank 0x00"},
        {OutputFormat::Dec, "2     218", "blank 0"},
        {OutputFormat::Bin, "2     0b11011010", "blank 0b00000000"},
    };
    for (const Row& row : rows) {
        const std::vector<std::string> lines = outputLines(tableText(row.format));
        ASSERT_EQ(lines.size(), 22u) << row.two;
        EXPECT_EQ(lines[2], row.two);
        EXPECT_EQ(lines[21], row.blank);
    }
}

TEST(CodeTableFormat, PointAddsSegmentHToEveryGlyph) {
    const std::vector<std::string> lines = outputLines(tableText(OutputFormat::Csv, {}, true));
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[1], "0,abcdefh,127,0x7F,0b01111111");
    EXPECT_EQ(lines[22], "blank,h,4,0x04,0b00000100");
}

} // namespace
