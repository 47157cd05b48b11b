#include "command_line.h"
#include "segcode_run.h"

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
         "wiring, discover, firmware, ports and help"},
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
         "segcode: option '--format' belongs to the table, font, text, wiring, discover and "
         "firmware commands"},
        {{"font", "--dp"}, "segcode: option '--dp' belongs to the table command only"},
        {{"font", "--dp", "--format", "c"},
         "segcode: option '--dp' belongs to the table command only"},
        {{"wiring", "--serial", "/dev/ttyACM0"},
         "segcode: option '--serial' belongs to the text, encode, decode and discover commands"},
        {{"encode", "a", "--serial", ""}, "segcode: option '--serial' needs a port's name"},
        {{"encode", "a", "--baud", "12345"},
         "segcode: --baud: '12345' is no speed this program sets; the speeds are 300, 600, 1200, "
         "2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 500000, 921600, 1000000 "
         "and 2000000"},
        {{"encode", "a", "--baud=-9600"},
         "segcode: --baud: '-9600' is no speed this program sets; the speeds are 300, 600, 1200, "
         "2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 500000, 921600, 1000000 "
         "and 2000000"},
        {{"text", "12", "--serial", "/dev/ttyACM0"},
         "segcode: --serial shows one digit, and '12' takes 2"},
        {{"firmware"},
         "segcode: firmware needs --pins P0,P1,...,P7, the board's pins for Q0 to Q7, e.g. --pins "
         "2,3,4,5,6,7,8,9"},
        {{"firmware", "--pins", "2,3,4,5,6,7,8,9", "--format", "micropython", "--baud", "9600"},
         "segcode: --baud belongs to the Arduino sketch: a MicroPython board talks at the speed of "
         "its own REPL port"},
        {{"firmware", "--pins", "2,3,4,5,6,7,8,9", "--format", "c"},
         "segcode: unknown format 'c'; the formats are arduino and micropython"},
        {{"encode", "a", "--pins", "2,3,4,5,6,7,8,9"},
         "segcode: option '--pins' belongs to the firmware command only"},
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
        {{"encode", "ab", "--flip=yes"}, "segcode: option '--flip' takes no value"},
        {{"table", "--dp=1"}, "segcode: option '--dp' takes no value"},
        {{"table", "--invert="}, "segcode: option '--invert' takes no value"},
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
        {{"decode", "-1"}, "segcode: '-1' is out of range; a byte is 0 to 255"},
        {{"decode", "-.5"},
         "segcode: '-.5' is not a byte; give it in decimal, in hexadecimal after 0x or $, or in "
         "binary after 0b"},
        {{"decode", "-x1"}, "segcode: unknown option '-x1' (see 'segcode --help')"},
        {{"decode", " 1"},
         "segcode: ' 1' is not a byte; give it in decimal, in hexadecimal after 0x or $, or in "
         "binary after 0b"},
        {{"table", "--sav"}, "segcode: option '--sav' needs a value"},
        {{"table", "--sav="}, "segcode: option '--sav' needs a file name"},
        {{"table", "--sav", "a.sav", "--wiring", "1,2,4,8,16,32,64,128"},
         "segcode: --sav and --wiring cannot be used together"},
        {{"table", "--wiring", "1,2,4,8,16,32,64"},
         "segcode: --wiring: give eight masks for a to h separated by commas, e.g. "
         "16,64,1,8,2,32,128,4; got 7"},
        {{"table", "--wiring", "1,2,4,8,16,32,64,128,"},
         "segcode: --wiring: give eight masks for a to h separated by commas, e.g. "
         "16,64,1,8,2,32,128,4; got 9"},
        {{"table", "--wiring", "1,2,Q8,8,16,32,64,128"},
         "segcode: --wiring: 'Q8' for segment c is not a mask; give 0 to 255 or Q0 to Q7"},
        {{"table", "--wiring", "1,2,4,8,16,32,64,256"},
         "segcode: --wiring: '256' for segment h is not a mask; give 0 to 255 or Q0 to Q7"},
        {{"help", "frobnicate"},
         "segcode: no help for 'frobnicate'; the commands are table, font, text, encode, decode, "
         "wiring, discover, firmware and ports"},
    };
    for (const Row& row : rows) {
        const SegcodeRun run = runSegcodeWith(row.args);
        EXPECT_EQ(run.status, 2) << row.message;
        EXPECT_EQ(run.err, std::string(row.message) + '\n');
        EXPECT_EQ(run.out, "") << row.message;
    }
}

// Arguments a user did not mean, or meant to harm: each message is one line, its control
// characters and bytes that are not UTF-8 escaped, its characters counted and named as such.
TEST(Arguments, HostileArgumentsGiveOneEscapedLine) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    const Row rows[] = {
        {"line end",
         {"foo\nbar"},
         "segcode: unknown command 'foo\\nbar'; the commands are table, font, text, encode, "
         "decode, wiring, discover, firmware, ports and help"},
        {"terminal title",
         {"\x1b]0;x\a"},
         "segcode: unknown command '\\x1b]0;x\\x07'; the commands are table, font, text, encode, "
         "decode, wiring, discover, firmware, ports and help"},
        {"NUL",
         {"text", std::string("a\0b", 3)},
         "segcode: '\\x00' (U+0000) has no glyph in the font (see 'segcode help font')"},
        {"invalid UTF-8",
         {"text", "a\xc3"},
         "segcode: the byte 0xC3 has no glyph in the font (see 'segcode help font')"},
        {"a character",
         {"text", "\xc3\xa9"},
         "segcode: '\xc3\xa9' (U+00E9) has no glyph in the font (see 'segcode help font')"},
        {"a character in order:",
         {"wiring", "--wiring",
          "order:abcd\xc3\xa9"
          "fgh"},
         "segcode: --wiring: order: '\xc3\xa9' for Q4 is not a segment; give a to h, or - for "
         "none"},
        {"characters counted",
         {"wiring", "--wiring", "order:abcdefgh\xc3\xa9"},
         "segcode: --wiring: order: needs eight characters, the segment of each of Q0 to Q7 or - "
         "for none, e.g. order:cehdafbg; got 9"},
        {"an option",
         {"table", "--\x1b[2J"},
         "segcode: unknown option '--\\x1b[2J' (see 'segcode --help')"},
        {"a format",
         {"table", "--format", "c\r"},
         "segcode: unknown format 'c\\r'; the formats are c, hex, dec, bin, csv, picture, "
         "arduino, python, rust, verilog, vhdl, asm and json"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SegcodeRun run = runSegcodeWith(row.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, std::string(row.message) + '\n');
        EXPECT_EQ(run.out, "");
    }
}

// A word that reads as a negative number is an operand; no option looks like one.
TEST(Arguments, NegativeNumbersAreOperands) {
    const SegcodeRun text =
        runSegcodeWith({"text", "-12.5", "--wiring", "order:abcdefgh", "--format", "hex"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "\"-\"   0x40\n\"1\"   0x06\n\"2.\"  0xDB\n\"5\"   0x6D\n");
    const SegcodeRun point =
        runSegcodeWith({"text", "-.5", "--wiring", "order:abcdefgh", "--format", "hex"});
    EXPECT_EQ(point.status, 0) << point.err;
    EXPECT_EQ(point.out, "\"-.\"  0xC0\n\"5\"   0x6D\n");
    const SegcodeRun dashes =
        runSegcodeWith({"text", "--", "-12.5", "--wiring", "order:abcdefgh", "--format", "hex"});
    EXPECT_EQ(dashes.status, 2);
    EXPECT_EQ(dashes.err, "segcode: unexpected argument '--wiring'\n");
    const SegcodeRun same =
        runSegcodeWith({"--wiring", "order:abcdefgh", "--format", "hex", "text", "--", "-12.5"});
    EXPECT_EQ(same.out, text.out);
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
        {{"text", "--help"}, "Usage: segcode text [--digits N] [--colon N[,M]] [--format FORMAT]"},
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

// Every name --format takes has its line in the table's help, so the help cannot fall behind.
TEST(Help, ListsEveryFormatOfTheTable) {
    const SegcodeRun run = runSegcodeWith({"help", "table"});
    ASSERT_EQ(run.status, 0);
    for (const ListingFormatRow& row : listingFormats()) {
        const std::string line = "  " + std::string(row.name) + "  ";
        EXPECT_NE(run.out.find(line), std::string::npos) << row.name;
    }
}

// The forms the font shares between characters (its own test tables them) are owned up to.
TEST(Help, FontNamesTheSharedForms) {
    const SegcodeRun help = runSegcodeWith({"help", "font"});
    for (const char* line :
         {"0 and O", "2, Z and z", "5, S and s", "H, X and x", "U, V and v", "C, ( and [",
          ") and ]", "K and k (acefg)", "M and m (aceg)", "W and w (bdf)"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
}

TEST(Help, VersionNamesTheProgram) {
    const SegcodeRun run = runSegcodeWith({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("segcode ", 0), 0u) << run.out;
}

} // namespace
