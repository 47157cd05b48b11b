#include "segcode_run.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const std::string ScrambledWiring = "128,1,32,4,64,2,16,8";

std::string labelled(const std::string& label, const std::string& text) {
    std::string line = label;
    line.resize(12, ' ');
    return line + text;
}

// The value after a label such as "segments    ", or "" when the output has no such line.
std::string valueOf(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        if (line.rfind(label + ' ', 0) == 0)
            return line.substr(12);
    }
    return std::string();
}

std::string letters(const std::string& segmentsLine) {
    std::string result;
    for (char ch : segmentsLine) {
        if (ch != ' ')
            result += ch;
    }
    return result == "none" ? std::string() : result;
}

// Decoding a byte and encoding the segments it lights must give the byte back whenever every
// port bit drives exactly one segment, with either polarity.
TEST(EncodeDecode, EveryByteRoundTripsUnderScrambledWiring) {
    for (const char* polarity : {"--no-invert", "--invert"}) {
        for (int value = 0; value < 256; ++value) {
            const std::string byte = std::to_string(value);
            const SegcodeRun decoded =
                runSegcodeWith({"decode", byte, "--wiring", ScrambledWiring, polarity});
            ASSERT_EQ(decoded.status, 0) << decoded.err;
            const std::vector<std::string> decodedLines = outputLines(decoded.out);
            const std::string segments = letters(valueOf(decodedLines, "segments"));

            const SegcodeRun encoded =
                runSegcodeWith({"encode", segments, "--wiring", ScrambledWiring, polarity});
            ASSERT_EQ(encoded.status, 0) << encoded.err;
            const std::vector<std::string> encodedLines = outputLines(encoded.out);
            ASSERT_EQ(encodedLines.size(), 2u);
            EXPECT_EQ(decodedLines[0], labelled("byte", encodedLines[0] + "   " + encodedLines[1]))
                << polarity << ' ' << value << ' ' << segments;
        }
    }
}

TEST(Encode, PrintsReadoutAndBinaryOfTheLitSegments) {
    struct Row {
        std::vector<std::string> args;
        const char* readout;
        const char* binary;
        const char* warnings = "";
    };
    const Row rows[] = {
        {{"encode", "abdeg"}, "218. ,   0xDA", "0b11011010"},
        {{"encode", "GeDbA"}, "218. ,   0xDA", "0b11011010"},
        {{"encode", "abdeg", "--invert"}, "37. ,   0x25", "0b00100101"},
        {{"encode", "abcdefgh"}, "255. ,   0xFF", "0b11111111"},
        {{"encode", ""}, "0. ,   0x00", "0b00000000"},
        {{"encode", "", "--invert"}, "255. ,   0xFF", "0b11111111"},
        {{"encode", "abc", "--wiring", "1,2,4,8,16,32,64,128"}, "7. ,   0x07", "0b00000111"},
        // a and d share Q3: the byte that lights both sets it, where two clicks in the window
        // would toggle it twice.
        {{"encode", "ad", "--wiring", "8,64,1,8,2,32,128,4"}, "8. ,   0x08", "0b00001000"},
        {{"encode", "abdeg", "--wiring", "8,64,1,8,2,32,128,4"}, "202. ,   0xCA", "0b11001010"},
        {{"encode", "a", "--wiring", "8,64,1,8,2,32,128,4"},
         "8. ,   0x08",
         "0b00001000",
         "segcode: warning: Q3 also lights d\n"},
        {{"encode", "ab", "--wiring", "1,1,1,8,2,32,128,4", "--invert"},
         "254. ,   0xFE",
         "0b11111110",
         "segcode: warning: Q0 also lights c\n"},
        // Turned over, the viewer's d is the display's a, and the display's d the viewer's a.
        {{"encode", "d", "--wiring", "8,64,1,8,2,32,128,4", "--flip"},
         "8. ,   0x08",
         "0b00001000",
         "segcode: warning: Q3 also lights a\n"},
        {{"encode", "a", "--wiring", "255,1,2,4,8,16,32,64"},
         "255. ,   0xFF",
         "0b11111111",
         "segcode: warning: Q0 also lights b\nsegcode: warning: Q1 also lights c\n"
         "segcode: warning: Q2 also lights d\nsegcode: warning: Q3 also lights e\n"
         "segcode: warning: Q4 also lights f\nsegcode: warning: Q5 also lights g\n"
         "segcode: warning: Q6 also lights h\n"},
        {{"encode", "a", "--wiring", "3,64,1,8,2,32,128,4"},
         "3. ,   0x03",
         "0b00000011",
         "segcode: warning: Q0 also lights c\nsegcode: warning: Q1 also lights e\n"},
        {{"encode", "a", "--wiring", "0,64,1,8,2,32,128,4"}, "0. ,   0x00", "0b00000000"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith(row.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(row.readout) + '\n' + row.binary + '\n') << row.args[1];
        EXPECT_EQ(run.err, row.warnings) << row.args[1];
    }
}

TEST(Decode, NamesSegmentsGlyphAndUnwiredBits) {
    struct Row {
        std::vector<std::string> args;
        const char* segments;
        const char* glyph;
        const char* unwired;
    };
    const Row rows[] = {
        {{"decode", "0xDA"}, "a b d e g", "2 Z z", ""},
        {{"decode", "0xDE"}, "a b d e g h", "2 Z z with the point", ""},
        {{"decode", "0"}, "none", "blank", ""},
        {{"decode", "4"}, "h", "blank with the point", ""},
        {{"decode", "0x25", "--invert"}, "a b d e g", "2 Z z", ""},
        {{"decode", "0x7D", "--wiring", "Q0,Q1,Q2,Q3,Q4,Q5,Q6,Q7"}, "a c d e f g", "6", ""},
        {{"decode", "0x6F", "--wiring", "Q0,Q1,Q2,Q3,Q4,Q5,Q6,Q7"}, "a b c d f g", "9", ""},
        {{"decode", "0x7C", "--wiring", "Q0,Q1,Q2,Q3,Q4,Q5,Q6,Q7"}, "c d e f g", "B b", ""},
        // Forms of the font alone, not of the table.
        {{"decode", "0x54", "--wiring", "order:abcdefgh"}, "c e g", "n", ""},
        {{"decode", "0x50", "--wiring", "order:abcdefgh"}, "e g", "R r", ""},
        {{"decode", "0x78", "--wiring", "order:abcdefgh"}, "d e f g", "T t", ""},
        {{"decode", "0x5C", "--wiring", "order:abcdefgh"}, "c d e g", "o", ""},
        {{"decode", "0x77", "--wiring", "order:abcdefgh"}, "a b c e f g", "A", ""},
        {{"decode", "0x3F", "--wiring", "order:abcdefgh"}, "a b c d e f", "0 O", ""},
        // The 7 with its left bar and the 6 without its tail are not the font's shapes.
        {{"decode", "0x27", "--wiring", "Q0,Q1,Q2,Q3,Q4,Q5,Q6,Q7"}, "a b c f", "no glyph", ""},
        {{"decode", "0x7C", "--wiring", "1,2,4,8,16,32,64,128"}, "c d e f g", "B b", ""},
        // a and d share Q3, so Q4 drives nothing, set or not.
        {{"decode", "0x08", "--wiring", "8,64,1,8,2,32,128,4"}, "a d", "no glyph", "Q4"},
        {{"decode", "0x10", "--wiring", "8,64,1,8,2,32,128,4"}, "none", "blank", "Q4"},
        {{"decode", "2", "--wiring", "3,0,0,0,0,0,0,0"}, "a", "no glyph", "Q2 Q3 Q4 Q5 Q6 Q7"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith(row.args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = outputLines(run.out);
        EXPECT_EQ(valueOf(lines, "segments"), row.segments) << row.args[1];
        EXPECT_EQ(valueOf(lines, "glyph"), row.glyph) << row.args[1];
        EXPECT_EQ(valueOf(lines, "unwired"), row.unwired) << row.args[1];
    }
}

TEST(Decode, InvertShowsTheComplementThatDrivesTheSegments) {
    const SegcodeRun run = runSegcodeWith({"decode", "$25", "--invert"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], labelled("byte", "37. ,   0x25   0b00100101"));
    EXPECT_EQ(lines[1], labelled("complement", "218. ,   0xDA   0b11011010"));
}

TEST(Decode, DrawsThePicture) {
    struct Row {
        const char* byte;
        const char* picture;
    };
    const Row rows[] = {
        {"255", " ---\n|   |\n ---\n|   |\n ---  .\n"},
        {"0x41", "\n    |\n\n    |\n\n"},
        {"0x22", "\n|\n\n|\n\n"},
        {"0x04", "\n\n\n\n      .\n"},
        {"0xDA", " ---\n    |\n ---\n|\n ---\n"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith({"decode", row.byte});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::size_t blankLine = run.out.find("\n\n");
        ASSERT_NE(blankLine, std::string::npos) << row.byte;
        EXPECT_EQ(run.out.substr(blankLine + 2), row.picture) << row.byte;
    }
}

} // namespace
