#include "command_line.h"
#include "segcode_run.h"
#include "usage_error.h"

#include <gtest/gtest.h>

namespace {

TEST(Arguments, FaultsGiveOneLineOnStandardErrorAndStatusTwo) {
    struct Row {
        std::vector<std::string> args;
        const char* message;
    };
    const Row rows[] = {
        {{}, "segcode: no command given; try 'segcode --help'"},
        {{"tabel"},
         "segcode: unknown command 'tabel'; the commands are table, font, text, encode, decode, "
         "wiring, discover and help"},
        {{"table", "--colour"}, "segcode: unknown option '--colour' (see 'segcode --help')"},
        {{"table", "extra"}, "segcode: unexpected argument 'extra'"},
        {{"table", "--format", "hexa"},
         "segcode: unknown format 'hexa'; the formats are c, hex, dec, bin, csv, picture, arduino, "
         "python, rust, verilog, vhdl, asm and json"},
        {{"wiring", "--format", "c"},
         "segcode: unknown format 'c'; the formats are text, masks, order, sav and json"},
        {{"discover", "--format=hex"},
         "segcode: unknown format 'hex'; the formats are text, masks, order, sav and json"},
        {{"table", "--format"}, "segcode: option '--format' needs a value"},
        {{"encode", "abdeg", "--dp"}, "segcode: option '--dp' belongs to the table command only"},
        {{"decode", "7", "--format=csv"},
         "segcode: option '--format' belongs to the table, font, text, wiring and discover "
         "commands"},
        {{"font", "--dp"}, "segcode: option '--dp' belongs to the table command only"},
        {{"table", "--digits", "4"}, "segcode: option '--digits' belongs to the text command only"},
        {{"text", "12", "--digits"}, "segcode: option '--digits' needs a value"},
        {{"text", "12", "--digits", "0"},
         "segcode: --digits: '0' is not a number of digits from 1 to 255"},
        {{"text", "12", "--digits=256"},
         "segcode: --digits: '256' is not a number of digits from 1 to 255"},
        {{"text", "12", "--digits", "99999999999999999999999"},
         "segcode: --digits: '99999999999999999999999' is not a number of digits from 1 to 255"},
        {{"text", "12", "--digits", "-4"},
         "segcode: --digits: '-4' is not a number of digits from 1 to 255"},
        {{"text", "12", "--digits", ""},
         "segcode: --digits: '' is not a number of digits from 1 to 255"},
        {{"text", "12", "--digits", "4.0"},
         "segcode: --digits: '4.0' is not a number of digits from 1 to 255"},
        {{"text"}, "segcode: text needs the text to show, e.g. 'segcode text 12.5'"},
        {{"text", "12", "34"}, "segcode: unexpected argument '34'"},
        {{"font", "A"}, "segcode: unexpected argument 'A'"},
        {{"encode", "ab", "--flip=yes"},
         "segcode: unknown option '--flip=yes' (see 'segcode --help')"},
        {{"encode", "ab", "--flipped"},
         "segcode: unknown option '--flipped' (see 'segcode --help')"},
        {{"encode"}, "segcode: encode needs the segments to light, e.g. 'segcode encode abdeg'"},
        {{"encode", "abx"}, "segcode: 'x' is not a segment; segments are the letters a to h"},
        {{"encode", "a b"}, "segcode: ' ' is not a segment; segments are the letters a to h"},
        {{"encode", "abA"}, "segcode: segment 'a' is given twice"},
        {{"encode", "ab", "cd"}, "segcode: unexpected argument 'cd'"},
        {{"decode"}, "segcode: decode needs a byte, e.g. 'segcode decode 0xDA'"},
        {{"decode", "256"}, "segcode: '256' is out of range; a byte is 0 to 255"},
        {{"decode", "0x100"}, "segcode: '0x100' is out of range; a byte is 0 to 255"},
        {{"decode", "0b111111111"}, "segcode: '0b111111111' is out of range; a byte is 0 to 255"},
        {{"decode", "99999999999999999999"},
         "segcode: '99999999999999999999' is out of range; a byte is 0 to 255"},
        {{"decode", "0xG1"},
         "segcode: '0xG1' is not a byte; give it in decimal, in hexadecimal "
         "after 0x or $, or in binary after 0b"},
        {{"decode", "--", "-1"}, "segcode: '-1' is out of range; a byte is 0 to 255"},
        {{"decode", "--", "-x1"},
         "segcode: '-x1' is not a byte; give it in decimal, in "
         "hexadecimal after 0x or $, or in binary after 0b"},
        {{"decode", "-1"}, "segcode: unknown option '-1' (see 'segcode --help')"},
        {{"table", "--sav"}, "segcode: option '--sav' needs a value"},
        {{"table", "--sav="}, "segcode: option '--sav' needs a file name"},
        {{"table", "--sav", "a.sav", "--wiring", "1,2,4,8,16,32,64,128"},
         "segcode: --sav and --wiring cannot be used together"},
        {{"table", "--wiring", "1,2,4,8,16,32,64"},
         "segcode: --wiring needs eight masks for a to h separated by commas, e.g. "
         "16,64,1,8,2,32,128,4; got 7"},
        {{"table", "--wiring", "1,2,4,8,16,32,64,128,"},
         "segcode: --wiring needs eight masks for a to h separated by commas, e.g. "
         "16,64,1,8,2,32,128,4; got 9"},
        {{"table", "--wiring", "1,2,Q8,8,16,32,64,128"},
         "segcode: --wiring: 'Q8' for segment c is not a mask; give 0 to 255 or Q0 to Q7"},
        {{"table", "--wiring", "1,2,4,8,16,32,64,256"},
         "segcode: --wiring: '256' for segment h is not a mask; give 0 to 255 or Q0 to Q7"},
        {{"help", "frobnicate"},
         "segcode: no help for 'frobnicate'; the commands are table, font, text, encode, decode, "
         "wiring and discover"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith(row.args);
        EXPECT_EQ(run.status, 2) << row.message;
        EXPECT_EQ(run.err, std::string(row.message) + '\n');
        EXPECT_EQ(run.out, "") << row.message;
    }
}

TEST(Arguments, ByteNotations) {
    struct Row {
        const char* text;
        int value;
    };
    const Row rows[] = {
        {"0", 0},
        {"218", 218},
        {"00218", 218},
        {"255", 255},
        {"0xDA", 218},
        {"0Xda", 218},
        {"0x0000DA", 218},
        {"$DA", 218},
        {"$da", 218},
        {"$0", 0},
        {"0b11011010", 218},
        {"0B0", 0},
        {"0b00000000011011010", 218},
        {"0xff", 255},
        {"$FF", 255},
        {"xDA", 218},
        {"X0f", 15},
        {"+5", 5},
        {"-0", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(parseByteValue(row.text), row.value) << row.text;
    for (const char* text : {"", "0x", "$", "0b", "0b2", "1.0", "0xDAh", "12a", " 5", "0o17", "$-1",
                             "-0x1", "++5", "00x5"})
        EXPECT_THROW(parseByteValue(text), UsageError) << '"' << text << '"';
}

// What the settings file would cut to its low eight bits is refused, not wrapped round.
TEST(Arguments, BytesBeyondTheRangeAreRefused) {
    for (const char* text : {"256", "-1", "-255", "0x100", "$1FF", "0b100000000", "4294967296"}) {
        try {
            parseByteValue(text);
            ADD_FAILURE() << text << " was taken";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(),
                      "'" + std::string(text) + "' is out of range; a byte is 0 to 255");
        }
    }
}

TEST(Arguments, WiringNotations) {
    const SegmentMaskTable plain{1, 2, 4, 8, 16, 32, 64, 128};
    EXPECT_EQ(parseWiring("1,2,4,8,16,32,64,128"), plain);
    EXPECT_EQ(parseWiring("Q0,q1,Q2,Q3,Q4,Q5,Q6,Q7"), plain);
    EXPECT_EQ(parseWiring("0x01, $02, 0b100, 8, 16, 32, 64, 0x80"), plain);
    EXPECT_EQ(parseWiring("x1,X2,+4,08,0b10000,$20,0X40,128"), plain);
    EXPECT_EQ(parseWiring("0,255,3,8,8,32,64,128"),
              (SegmentMaskTable{0, 255, 3, 8, 8, 32, 64, 128}));
    EXPECT_THROW(parseWiring(""), UsageError);
    EXPECT_THROW(parseWiring("1,2,4,8,,32,64,128"), UsageError);
    EXPECT_THROW(parseWiring("1,2,4,8,16,32,64,-128"), UsageError);
    EXPECT_THROW(parseWiring("1,2,4,8,16,32,64,256"), UsageError);
}

TEST(Arguments, OptionsStandBeforeOrAfterTheCommandAndTheLastPolarityWins) {
    const std::vector<std::vector<std::string>> sameRuns = {
        {"--invert", "encode", "abdeg"},
        {"encode", "abdeg", "--invert"},
        {"encode", "--invert", "abdeg"},
        {"encode", "--no-invert", "abdeg", "--invert"},
        {"--wiring=16,64,1,8,2,32,128,4", "encode", "--invert", "--", "abdeg"},
    };
    for (const std::vector<std::string>& args : sameRuns) {
        const SegcodeRun run = runSegcodeWith(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "37. ,   0x25\n0b00100101\n") << args[0];
    }
    const SegcodeRun plain = runSegcodeWith({"encode", "--invert", "abdeg", "--no-invert"});
    EXPECT_EQ(plain.out, "218. ,   0xDA\n0b11011010\n");
}

TEST(Help, GoesToStandardOutputWithStatusZero) {
    struct Row {
        std::vector<std::string> args;
        const char* firstLine;
    };
    const Row rows[] = {
        {{"--help"}, "Usage: segcode [OPTION]... COMMAND [ARGUMENT]"},
        {{"-h"}, "Usage: segcode [OPTION]... COMMAND [ARGUMENT]"},
        {{"help"}, "Usage: segcode [OPTION]... COMMAND [ARGUMENT]"},
        {{"help", "help"}, "Usage: segcode [OPTION]... COMMAND [ARGUMENT]"},
        {{"table", "--help"}, "Usage: segcode table [--format FORMAT] [--dp] [OPTION]..."},
        {{"help", "table"}, "Usage: segcode table [--format FORMAT] [--dp] [OPTION]..."},
        {{"--help", "encode"}, "Usage: segcode encode [OPTION]... SEGMENTS"},
        {{"decode", "-h"}, "Usage: segcode decode [OPTION]... BYTE"},
        {{"help", "font"}, "Usage: segcode font [--format FORMAT] [OPTION]..."},
        {{"text", "--help"},
         "Usage: segcode text [--digits N] [--format FORMAT] [OPTION]... STRING"},
        {{"help", "wiring"}, "Usage: segcode wiring [--format FORMAT] [OPTION]..."},
        {{"discover", "-h"}, "Usage: segcode discover [--format FORMAT] [OPTION]..."},
        // Help outweighs every other fault on the line.
        {{"decode", "999", "--format", "nonsense", "--help"},
         "Usage: segcode decode [OPTION]... BYTE"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith(row.args);
        EXPECT_EQ(run.status, 0) << row.firstLine;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(outputLines(run.out).at(0), row.firstLine);
    }
}

TEST(Help, VersionNamesTheProgram) {
    const SegcodeRun run = runSegcodeWith({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("segcode ", 0), 0u) << run.out;
}

} // namespace
