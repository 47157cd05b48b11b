#include "discover.h"
#include "segcode_app.h"
#include "segcode_run.h"

#include <gtest/gtest.h>

namespace {

const char* const FirstQuestion =
    "Q0: put 0x01 (1, 0b00000001) on the port. Which segment lights (a-h, or - for none)?\n";

std::string lastLine(const std::string& text) {
    const std::vector<std::string> lines = outputLines(text);
    return lines.empty() ? std::string() : lines.back();
}

TEST(Discover, AsksForEachBitAndPrintsTheWiringFound) {
    struct Row {
        const char* name;
        std::vector<std::string> options;
        const char* answers;
        const char* output;
    };
    const Row rows[] = {
        {"default wiring", {"--format", "order"}, "c\ne\nh\nd\na\nf\nb\ng\n", "order:cehdafbg\n"},
        {"blanks, capitals and CR LF",
         {"--format", "order"},
         " A\r\nb \r\n\tC\nd\ne\nf\ng\nh",
         "order:abcdefgh\n"},
        {"bits that light nothing",
         {"--format", "masks"},
         "-\n-\na\n-\nb\nc\n-\nd\n",
         "4,16,32,128,0,0,0,0\n"},
        {"a segment named twice gets both bits",
         {"--format", "masks"},
         "a\na\n-\n-\n-\n-\n-\n-\n",
         "3,0,0,0,0,0,0,0\n"},
        {"the viewer's answers on a turned display",
         {"--format", "order", "--flip"},
         "a\nb\nc\nd\ne\nf\ng\nh\n",
         "order:defabcgh\n"},
        {"settings file with Invert",
         {"--format", "sav", "--invert"},
         "a\nb\nc\nd\ne\nf\ng\nh\n",
         "   1   2   4   8  16  32  64 128\r\nTRUE\r\n"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args{"discover"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        const SegcodeRun run = runSegcodeWith(args, "", row.answers);
        ASSERT_EQ(run.status, 0) << row.name << ": " << run.err;
        EXPECT_EQ(run.out, row.output) << row.name;
    }
}

TEST(Discover, QuestionsGiveTheByteForTheBitOnStandardError) {
    const SegcodeRun plain = runSegcodeWith({"discover"}, "", "a\nb\nc\nd\ne\nf\ng\nh\n");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err.rfind(FirstQuestion, 0), 0u) << plain.err;
    EXPECT_NE(plain.err.find("Q7: put 0x80 (128, 0b10000000) on the port."), std::string::npos);
    // The default format is the wiring command's table.
    EXPECT_EQ(outputLines(plain.out).at(1), "a        Q0            1");

    const SegcodeRun inverted =
        runSegcodeWith({"discover", "--invert"}, "", "a\nb\nc\nd\ne\nf\ng\nh\n");
    ASSERT_EQ(inverted.status, 0) << inverted.err;
    EXPECT_EQ(inverted.err.rfind("Q0: put 0xFE (254, 0b11111110) on the port.", 0), 0u)
        << inverted.err;
}

TEST(Discover, SegmentNamedTwiceIsWarnedOf) {
    const SegcodeRun run =
        runSegcodeWith({"discover", "--format", "masks"}, "", "a\nb\nc\nd\na\nf\ng\nh\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "17,2,4,8,0,32,64,128\n");
    EXPECT_NE(
        run.err.find("segcode: warning: segment a lights for Q0 and Q4; all of them drive it\n"),
        std::string::npos)
        << run.err;
}

TEST(Discover, FaultsFromAPipeEndWithStatusTwoAndNothingPrinted) {
    struct Row {
        std::string answers;
        const char* message;
    };
    const Row rows[] = {
        {"", "segcode: the answers ended before Q0's; no wiring found"},
        {"a\nb\nc\n", "segcode: the answers ended before Q3's; no wiring found"},
        {"a\nb\nc\nd\ne\nf\ng", "segcode: the answers ended before Q7's; no wiring found"},
        {"a\nx\n", "segcode: 'x' for Q1 is not a segment; answer a to h, or - for none"},
        {"a\nab\n", "segcode: 'ab' for Q1 is not a segment; answer a to h, or - for none"},
        {"\n", "segcode: '' for Q0 is not a segment; answer a to h, or - for none"},
        {"a\nb\nc\nd\ne\nf\ng\ni\n",
         "segcode: 'i' for Q7 is not a segment; answer a to h, or - for none"},
        {"a\n" + std::string(MaxAnswerLength + 1, 'b') + "\n",
         "segcode: the answer for Q1 is longer than 1024 bytes: "
         "'bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb'..."},
        {std::string("c\0\n", 3),
         "segcode: 'c\\x00' for Q0 is not a segment; answer a to h, or - for none"},
        {"\x1b[2J\n", "segcode: '\\x1b[2J' for Q0 is not a segment; answer a to h, or - for none"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith({"discover", "--format", "order"}, "", row.answers);
        EXPECT_EQ(run.status, 2) << row.answers;
        EXPECT_EQ(run.out, "") << row.answers;
        EXPECT_EQ(lastLine(run.err), row.message) << row.answers;
    }
}

TEST(Discover, TerminalAnswerThatCannotBeReadIsAskedAgain) {
    std::istringstream answers("a\nzz\n\nb\nc\nd\ne\nf\ng\nh\n");
    std::ostringstream out;
    std::ostringstream err;
    const int status = runSegcode({"discover", "--format", "order"}, "", {answers, true}, out, err);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), "order:abcdefgh\n");
    const std::string q1 = "Q1: put 0x02 (2, 0b00000010) on the port.";
    std::size_t asked = 0;
    for (std::size_t at = err.str().find(q1); at != std::string::npos;
         at = err.str().find(q1, at + 1))
        ++asked;
    EXPECT_EQ(asked, 3u) << err.str();
    EXPECT_NE(
        err.str().find("segcode: 'zz' for Q1 is not a segment; answer a to h, or - for none\n"),
        std::string::npos);
}

} // namespace
