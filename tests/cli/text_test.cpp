#include "segcode_run.h"

#include <gtest/gtest.h>

namespace {

const std::string PlainOrder = "order:abcdefgh";

TEST(Text, OneBytePerDigitWithPointsWhereTheDotsStand) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    // Under a=Q0 ... h=Q7 a digit's byte is its segment set: 1 is 0x06, 2 is 0x5B, the point 0x80.
    const Row rows[] = {
        {"point in the middle", {"12.5"}, {"\"1\"   0x06", "\"2.\"  0xDB", "\"5\"   0x6D"}},
        {"point at the start", {".5"}, {"\".\"   0x80", "\"5\"   0x6D"}},
        {"doubled point", {"1..2"}, {"\"1.\"  0x86", "\".\"   0x80", "\"2\"   0x5B"}},
        {"point at the end", {"8."}, {"\"8.\"  0xFF"}},
        {"points alone", {".."}, {"\".\"   0x80", "\".\"   0x80"}},
        {"space and lower case", {"A b"}, {"\"A\"   0x77", "\" \"   0x00", "\"b\"   0x7C"}},
        {"punctuation with a form",
         {"--", "-_=\""},
         {"\"-\"   0x40", "\"_\"   0x08", "\"=\"   0x48", "\"\\\"\"  0x22"}},
        {"low polarity", {"12.5", "--invert"}, {"\"1\"   0xF9", "\"2.\"  0x24", "\"5\"   0x92"}},
        {"padded on the left",
         {"12.5", "--digits", "5"},
         {"blank 0x00", "blank 0x00", "\"1\"   0x06", "\"2.\"  0xDB", "\"5\"   0x6D"}},
        {"width in hexadecimal, as every number on the command line",
         {"1", "--digits", "0x2"},
         {"blank 0x00", "\"1\"   0x06"}},
        {"exactly as wide",
         {"12.5", "--digits=3"},
         {"\"1\"   0x06", "\"2.\"  0xDB", "\"5\"   0x6D"}},
        {"empty text on a display", {"", "--digits", "2"}, {"blank 0x00", "blank 0x00"}},
        {"options ended", {"--", "-1"}, {"\"-\"   0x40", "\"1\"   0x06"}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args{"text", "--format", "hex", "--wiring", PlainOrder};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const SegcodeRun run = runSegcodeWith(args);
        ASSERT_EQ(run.status, 0) << row.name << ": " << run.err;
        EXPECT_EQ(outputLines(run.out), row.lines) << row.name;
    }
}

TEST(Text, Faults) {
    struct Row {
        std::vector<std::string> args;
        const char* message;
    };
    const Row rows[] = {
        {{"text", "a#b"}, "segcode: '#' has no glyph in the font (see 'segcode help font')"},
        {{"text", "1.2!"}, "segcode: '!' has no glyph in the font (see 'segcode help font')"},
        {{"text", "caf\xc3\xa9"},
         "segcode: '\xc3\xa9' (U+00E9) has no glyph in the font (see 'segcode help font')"},
        {{"text", "a\tb"},
         "segcode: '\\t' (U+0009) has no glyph in the font (see 'segcode help font')"},
        {{"text", "12.5", "--digits", "2"}, "segcode: the text needs 3 digits; --digits gives 2"},
        {{"text", "..", "--digits", "1"}, "segcode: the text needs 2 digits; --digits gives 1"},
        {{"text", ""}, "segcode: the text shows no digit; give at least one character"},
        {{"text", std::string(256, '8')},
         "segcode: the text needs more than 255 digits, the most a display may have"},
        {{"text", std::string(1001, '.')}, "segcode: the text is longer than 1000 characters"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith(row.args);
        EXPECT_EQ(run.status, 2) << row.message;
        EXPECT_EQ(run.err, std::string(row.message) + '\n');
        EXPECT_EQ(run.out, "") << row.message;
    }
}

TEST(Text, CArrayHasOneEntryPerDigit) {
    const SegcodeRun run = runSegcodeWith({"text", "1.2", "--digits", "3", "--wiring", PlainOrder});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "/* Segment text, one byte per display digit from the left,\n"
                       "   for the wiring a=Q0 b=Q1 c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7;\n"
                       "   segments lit by a high bit, display upright and not mirrored. */\n"
                       "static const unsigned char segment_text[3] = {\n"
                       "    0x00, /* blank */\n"
                       "    0x86, /* \"1.\": b c h */\n"
                       "    0x5B, /* \"2\": a b d e g */\n"
                       "};\n");
}

TEST(Text, PictureShowsTheDisplayAsTheViewerSeesIt) {
    const SegcodeRun run = runSegcodeWith({"text", "4.7", "--format", "picture", "--flip"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\"4.\"     \"7\"\n"
                       "          ---\n"
                       "|   |        |\n"
                       " ---\n"
                       "    |        |\n"
                       "      .\n");
}

} // namespace
