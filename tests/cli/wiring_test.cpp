#include "segcode_run.h"
#include "settings_file.h"
#include "settings_folder.h"

#include <gtest/gtest.h>

namespace {

SegcodeRun wiringRun(const std::string& wiring, const std::string& format,
                     const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{"wiring", "--wiring", wiring, "--format", format};
    args.insert(args.end(), more.begin(), more.end());
    return runSegcodeWith(args);
}

TEST(WiringOrder, RoundTripsThroughTheOrderFormat) {
    const std::pair<const char*, const char*> rows[] = {
        {"order:cehdafbg", "order:cehdafbg"},
        {"order:abcdefgh", "order:abcdefgh"},
        {"order:gfedcbah", "order:gfedcbah"},
        {"order:--a-b-c-", "order:--a-b-c-"},
        {"order:HgFeDcBa", "order:hgfedcba"},
        {"16,64,1,8,2,32,128,4", "order:cehdafbg"},
        {"Q0,0,0,0,0,0,0,Q7", "order:a------h"},
        // The keyword, like the letters, in either case.
        {"ORDER:abcdefgh", "order:abcdefgh"},
        {"Order:HGFEDCBA", "order:hgfedcba"},
    };
    for (const auto& [wiring, order] : rows) {
        const SegcodeRun run = wiringRun(wiring, "order");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(order) + '\n') << wiring;
    }
}

TEST(WiringOrder, Faults) {
    struct Row {
        std::vector<std::string> args;
        const char* message;
    };
    const Row rows[] = {
        {{"table", "--wiring", "order:abc"},
         "segcode: --wiring: order: needs eight characters, the segment of each of Q0 to Q7 or - "
         "for none, e.g. order:cehdafbg; got 3"},
        {{"table", "--wiring", "order:"},
         "segcode: --wiring: order: needs eight characters, the segment of each of Q0 to Q7 or - "
         "for none, e.g. order:cehdafbg; got 0"},
        {{"table", "--wiring", "order:abcdefghi"},
         "segcode: --wiring: order: needs eight characters, the segment of each of Q0 to Q7 or - "
         "for none, e.g. order:cehdafbg; got 9"},
        {{"table", "--wiring", "order:abcdefgx"},
         "segcode: --wiring: order: 'x' for Q7 is not a segment; give a to h, or - for none"},
        {{"table", "--wiring", "order:abc defg"},
         "segcode: --wiring: order: ' ' for Q3 is not a segment; give a to h, or - for none"},
        {{"table", "--wiring", "order:abcdefgA"},
         "segcode: --wiring: order: segment a stands for both Q0 and Q7"},
        {{"table", "--wiring", "ORDER:abcdefghi"},
         "segcode: --wiring: order: needs eight characters, the segment of each of Q0 to Q7 or - "
         "for none, e.g. order:cehdafbg; got 9"},
        {{"table", "--wiring", std::string(201, ',')},
         "segcode: --wiring: the wiring is longer than 200 characters; give eight masks or an "
         "order: string"},
        {{"wiring", "--wiring", "3,0,4,8,16,32,64,128", "--format", "order"},
         "segcode: the wiring has no order: form, since segment a has several port bits (Q0+Q1)"},
        {{"wiring", "--wiring", "8,64,1,8,2,32,128,4", "--format", "order"},
         "segcode: the wiring has no order: form, since Q3 drives a and d together"},
        {{"wiring", "--wiring", "1,1,1,8,2,32,128,4", "--format", "order"},
         "segcode: the wiring has no order: form, since Q0 drives a, b and c together"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith(row.args);
        EXPECT_EQ(run.status, 2) << row.message;
        EXPECT_EQ(run.err, std::string(row.message) + '\n');
        EXPECT_EQ(run.out, "") << row.message;
    }
}

TEST(Wiring, MasksFormat) {
    const std::pair<const char*, const char*> rows[] = {
        {"order:cehdafbg", "16,64,1,8,2,32,128,4\n"},
        {"order:gfedcbah", "64,32,16,8,4,2,1,128\n"},
        {"0x03,0,$FF,Q3,8,32,64,128", "3,0,255,8,8,32,64,128\n"},
    };
    for (const auto& [wiring, masks] : rows)
        EXPECT_EQ(wiringRun(wiring, "masks").out, masks) << wiring;
}

TEST(Wiring, TextFormatIsTheDefaultAndWarnsOfEveryOddity) {
    const SegcodeRun clean = runSegcodeWith({"wiring", "--invert"});
    ASSERT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(clean.out, "segment  port bits  mask\n"
                         "a        Q4           16\n"
                         "b        Q6           64\n"
                         "c        Q0            1\n"
                         "d        Q3            8\n"
                         "e        Q1            2\n"
                         "f        Q5           32\n"
                         "g        Q7          128\n"
                         "h        Q2            4\n"
                         "Invert on: a segment lights on a low bit.\n");

    const SegcodeRun odd = wiringRun("3,0,4,8,8,32,64,0", "text");
    ASSERT_EQ(odd.status, 0) << odd.err;
    EXPECT_EQ(odd.out, "segment  port bits  mask\n"
                       "a        Q0+Q1         3\n"
                       "b        none          0\n"
                       "c        Q2            4\n"
                       "d        Q3            8\n"
                       "e        Q3            8\n"
                       "f        Q5           32\n"
                       "g        Q6           64\n"
                       "h        none          0\n"
                       "Invert off: a segment lights on a high bit.\n"
                       "warning: Q3 drives d and e together\n"
                       "warning: Q4 drives no segment\n"
                       "warning: Q7 drives no segment\n"
                       "warning: segment a has several port bits, Q0+Q1\n"
                       "warning: segment b has no port bit and never lights\n"
                       "warning: segment h has no port bit and never lights\n");
}

TEST(Wiring, FlipAndMirrorLeaveTheDisplaysOwnWiringAsItIs) {
    EXPECT_EQ(wiringRun("order:abcdefgh", "order", {"--flip", "--mirror"}).out, "order:abcdefgh\n");
}

class WiringSav : public SettingsFolder {};

TEST_F(WiringSav, PrintsTheSettingsFileBytes) {
    EXPECT_EQ(wiringRun("order:abcdefgh", "sav").out,
              "   1   2   4   8  16  32  64 128\r\nFALSE\r\n");
    EXPECT_EQ(wiringRun("order:cehdafbg", "sav", {"--invert"}).out,
              "  16  64   1   8   2  32 128   4\r\nTRUE\r\n");
}

// What wiring --format sav prints is a file the window's reader takes back unchanged, for wirings
// that order: cannot write too.
TEST_F(WiringSav, OutputReadBackBySettingsReaderGivesTheSameWiring) {
    struct Row {
        std::vector<std::string> options;
        SegmentMaskTable masks;
        bool invert;
    };
    const Row rows[] = {
        {{"--wiring", "order:abcdefgh"}, {1, 2, 4, 8, 16, 32, 64, 128}, false},
        {{"--wiring", "order:gfedcbah", "--invert"}, {64, 32, 16, 8, 4, 2, 1, 128}, true},
        {{"--wiring", "3,0,255,8,8,32,64,128", "--invert"}, {3, 0, 255, 8, 8, 32, 64, 128}, true},
        {{}, {16, 64, 1, 8, 2, 32, 128, 4}, false},
    };
    for (const Row& row : rows) {
        std::vector<std::string> args{"wiring", "--format", "sav"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        const SegcodeRun run = runSegcodeWith(args);
        ASSERT_EQ(run.status, 0) << run.err;
        writeFile("segmentor.sav", run.out);
        const std::string path = filePath("segmentor.sav");
        SegmentMaskTable masks{};
        bool invert = !row.invert;
        ASSERT_TRUE(LoadSettings(path, masks, invert));
        EXPECT_EQ(masks, row.masks);
        EXPECT_EQ(invert, row.invert);
    }
}

} // namespace
