#include "segcode_run.h"

#include <gtest/gtest.h>

namespace {

const std::string PlainOrder = "order:abcdefgh";

// Under a=Q0 ... h=Q7 the byte is the set of the display's own segments: 6 is 0x7D, 9 is 0x6F,
// 2 is 0x5B, 5 is 0x6D, 3 is 0x4F and E is 0x79.
TEST(DisplayView, EncodeGivesTheByteThatShowsTheViewerTheNamedSegments) {
    struct Row {
        std::vector<std::string> args;
        const char* readout;
    };
    const Row rows[] = {
        {{"encode", "acdefg", "--flip"}, "111. ,   0x6F"},        // a turned 6 is a 9
        {{"encode", "abdeg", "--mirror"}, "109. ,   0x6D"},       // a mirrored 2 is a 5
        {{"encode", "abcdg", "--flip"}, "121. ,   0x79"},         // a turned 3 is an E
        {{"encode", "ab", "--flip", "--mirror"}, "12. ,   0x0C"}, // both: top right is bottom right
        {{"encode", "h", "--flip", "--mirror"}, "128. ,   0x80"}, // the point keeps its bit
        {{"encode", "acdefgh", "--flip"}, "239. ,   0xEF"},
        {{"encode", "acdefg", "--flip", "--invert"}, "144. ,   0x90"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"--wiring", PlainOrder});
        const SegcodeRun run = runSegcodeWith(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(outputLines(run.out).at(0), row.readout) << row.args[1];
    }
}

TEST(DisplayView, DecodeSaysWhatTheViewerSees) {
    struct Row {
        std::vector<std::string> args;
        const char* segments;
        const char* glyph;
    };
    const Row rows[] = {
        {{"decode", "0x7D", "--flip"}, "segments    a b c d f g", "glyph       9"},
        {{"decode", "0x5B", "--mirror"}, "segments    a c d f g", "glyph       5 S s"},
        {{"decode", "0x4F", "--flip"}, "segments    a d e f g", "glyph       E"},
        {{"decode", "0xCF", "--flip"}, "segments    a d e f g h", "glyph       E with the point"},
        {{"decode", "0x0C", "--flip", "--mirror"}, "segments    a b", "glyph       no glyph"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"--wiring", PlainOrder});
        const SegcodeRun run = runSegcodeWith(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = outputLines(run.out);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], row.segments) << row.args[1];
        EXPECT_EQ(lines[2], row.glyph) << row.args[1];
    }
}

// Each listing under a view, decoded under the same view, shows the glyph it was made for.
TEST(DisplayView, ListingsDecodeBackToTheirGlyphsUnderTheSameView) {
    for (const char* view : {"--flip", "--mirror"}) {
        const SegcodeRun table = runSegcodeWith({"table", "--format", "dec", view});
        ASSERT_EQ(table.status, 0) << table.err;
        for (const std::string& line : outputLines(table.out)) {
            std::string name = line.substr(0, 5);
            name.erase(name.find_last_not_of(' ') + 1);
            const SegcodeRun decoded = runSegcodeWith({"decode", line.substr(6), view});
            const std::string glyphs = outputLines(decoded.out).at(2) + ' ';
            EXPECT_NE(glyphs.find(' ' + name + ' '), std::string::npos) << view << ' ' << line;
        }
    }
}

TEST(DisplayView, CArrayHeaderNamesTheView) {
    const SegcodeRun run = runSegcodeWith({"table", "--flip", "--mirror", "--invert"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(outputLines(run.out).at(2),
              "   segments lit by a low bit (--invert), display turned 180 degrees and seen in a "
              "mirror (--flip --mirror). */");
    // 0 is its own turned and mirrored self: 0x84 as in the plain table, lit by a low bit.
    EXPECT_EQ(outputLines(run.out).at(4), "    0x84, /* 0: a b c d e f */");
}

} // namespace
