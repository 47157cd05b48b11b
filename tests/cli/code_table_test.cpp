#include "segcode_run.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

const std::string DefaultWiring = "16,64,1,8,2,32,128,4";
const std::string PlainWiring = "1,2,4,8,16,32,64,128";

// The bytes worked out by hand from each glyph's segments: with the default wiring
// (a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2) and with a=Q0 ... h=Q7, lit by a high and by a low bit.
struct ExpectedRow {
    const char* glyph;
    const char* segments;
    std::uint8_t defaultHigh;
    std::uint8_t defaultLow;
    std::uint8_t plainHigh;
    std::uint8_t plainLow;
};

constexpr std::array<ExpectedRow, 22> Expected{{
    {"0", "abcdef", 0x7B, 0x84, 0x3F, 0xC0},  {"1", "bc", 0x41, 0xBE, 0x06, 0xF9},
    {"2", "abdeg", 0xDA, 0x25, 0x5B, 0xA4},   {"3", "abcdg", 0xD9, 0x26, 0x4F, 0xB0},
    {"4", "bcfg", 0xE1, 0x1E, 0x66, 0x99},    {"5", "acdfg", 0xB9, 0x46, 0x6D, 0x92},
    {"6", "acdefg", 0xBB, 0x44, 0x7D, 0x82},  {"7", "abc", 0x51, 0xAE, 0x07, 0xF8},
    {"8", "abcdefg", 0xFB, 0x04, 0x7F, 0x80}, {"9", "abcdfg", 0xF9, 0x06, 0x6F, 0x90},
    {"A", "abcefg", 0xF3, 0x0C, 0x77, 0x88},  {"b", "cdefg", 0xAB, 0x54, 0x7C, 0x83},
    {"C", "adef", 0x3A, 0xC5, 0x39, 0xC6},    {"d", "bcdeg", 0xCB, 0x34, 0x5E, 0xA1},
    {"E", "adefg", 0xBA, 0x45, 0x79, 0x86},   {"F", "aefg", 0xB2, 0x4D, 0x71, 0x8E},
    {"H", "bcefg", 0xE3, 0x1C, 0x76, 0x89},   {"L", "def", 0x2A, 0xD5, 0x38, 0xC7},
    {"P", "abefg", 0xF2, 0x0D, 0x73, 0x8C},   {"U", "bcdef", 0x6B, 0x94, 0x3E, 0xC1},
    {"-", "g", 0x80, 0x7F, 0x40, 0xBF},       {"blank", "", 0x00, 0xFF, 0x00, 0xFF},
}};

struct TableCase {
    const char* name;
    std::vector<std::string> wiringArgs;
    std::uint8_t ExpectedRow::*column;
};

void PrintTo(const TableCase& tableCase, std::ostream* os) {
    *os << tableCase.name;
}

class CodeTable : public testing::TestWithParam<TableCase> {};

// The csv rows name each glyph and its segments beside the byte in three notations, so one run
// checks the glyph order, the segment lists and every number.
TEST_P(CodeTable, MatchesHandWorkedBytes) {
    std::vector<std::string> args{"table", "--format", "csv"};
    args.insert(args.end(), GetParam().wiringArgs.begin(), GetParam().wiringArgs.end());
    const SegcodeRun run = runSegcodeWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), Expected.size() + 1);
    EXPECT_EQ(lines[0], "glyph,segments,dec,hex,bin");
    for (std::size_t i = 0; i < Expected.size(); ++i) {
        const ExpectedRow& row = Expected[i];
        const unsigned code = row.*GetParam().column;
        char hex[5];
        std::snprintf(hex, sizeof hex, "0x%02X", code);
        std::string bin = "0b";
        for (int bit = 7; bit >= 0; --bit)
            bin += (code >> bit) & 1 ? '1' : '0';
        EXPECT_EQ(lines[i + 1], std::string(row.glyph) + ',' + row.segments + ',' +
                                    std::to_string(code) + ',' + hex + ',' + bin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WiringsAndPolarities, CodeTable,
    testing::Values(
        TableCase{"DefaultHigh", {"--wiring", DefaultWiring}, &ExpectedRow::defaultHigh},
        TableCase{"DefaultLow", {"--wiring", DefaultWiring, "--invert"}, &ExpectedRow::defaultLow},
        TableCase{"NoWiringGivenIsDefault", {}, &ExpectedRow::defaultHigh},
        TableCase{"PlainHigh", {"--wiring", PlainWiring}, &ExpectedRow::plainHigh},
        TableCase{"PlainLow", {"--invert", "--wiring=" + PlainWiring}, &ExpectedRow::plainLow}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST(CodeTableFormat, CArrayWithCommentPerEntryIsTheDefault) {
    const SegcodeRun run = runSegcodeWith({"table"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "/* Segment codes for the wiring a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2,");
    EXPECT_EQ(lines[1], "   segments lit by a high bit. */");
    EXPECT_EQ(lines[2], "static const unsigned char segment_codes[22] = {");
    EXPECT_EQ(lines[3], "    0x7B, /* 0: a b c d e f */");
    EXPECT_EQ(lines[5], "    0xDA, /* 2: a b d e g */");
    EXPECT_EQ(lines[23], "    0x80, /* -: g */");
    EXPECT_EQ(lines[24], "    0x00, /* blank */");
    EXPECT_EQ(lines[25], "};");
}

TEST(CodeTableFormat, CArrayNamesPolarityPointAndSeveralBitMasks) {
    const SegcodeRun run =
        runSegcodeWith({"table", "--wiring", "3,0,4,8,16,32,64,128", "--invert", "--dp"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "/* Segment codes for the wiring a=Q0+Q1 b=none c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7,");
    EXPECT_EQ(lines[1], "   segments lit by a low bit, point lit. */");
    // 0 lights a, b, c, d, e, f and h: 0x03 ^ 0x04 ^ 0x08 ^ 0x10 ^ 0x20 ^ 0x80 = 0xBF, inverted.
    EXPECT_EQ(lines[3], "    0x40, /* 0: a b c d e f h */");
    EXPECT_EQ(lines[24], "    0x7F, /* blank: h */");
}

TEST(CodeTableFormat, ColumnFormatsPadTheGlyphName) {
    struct Row {
        const char* format;
        const char* two;
        const char* blank;
    };
    const Row rows[] = {
        {"hex", "2     0xDA", "blank 0x00"},
        {"dec", "2     218", "blank 0"},
        {"bin", "2     0b11011010", "blank 0b00000000"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith({"table", "--format", row.format});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = outputLines(run.out);
        ASSERT_EQ(lines.size(), 22u) << row.format;
        EXPECT_EQ(lines[2], row.two) << row.format;
        EXPECT_EQ(lines[21], row.blank) << row.format;
    }
}

TEST(CodeTableFormat, PointAddsSegmentHToEveryGlyph) {
    const SegcodeRun run = runSegcodeWith({"table", "--format", "csv", "--dp"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[1], "0,abcdefh,127,0x7F,0b01111111");
    EXPECT_EQ(lines[22], "blank,h,4,0x04,0b00000100");
}

} // namespace
