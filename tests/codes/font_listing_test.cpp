#include "byte_text.h"
#include "code_listing.h"
#include "formats.h"
#include "listing_lines.h"
#include "wiring_text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const std::string DefaultWiring = "16,64,1,8,2,32,128,4";
const std::string PlainOrder = "order:abcdefgh";
// The order of common 8-digit driver chips without decoding: Q0=g, Q1=f, ..., Q6=a, Q7=h.
const std::string ChipOrder = "order:gfedcbah";

PortWiring wiringOf(const std::string& wiring, bool invert = false) {
    return {parseWiring(wiring), invert};
}

// The font's bytes in hexadecimal by character, from space on.
std::map<char, std::string> fontBytes(const std::string& wiring, bool invert = false) {
    const CodeListing listing = fontListing(wiringOf(wiring, invert), {});
    EXPECT_EQ(listing.entries.size(), 95u);
    std::map<char, std::string> bytes;
    for (const ListingEntry& entry : listing.entries)
        bytes[entry.glyph[0]] = hexText(entry.code);
    return bytes;
}

TEST(Font, DigitsAndHexLettersGiveTheWellKnownTableUnderPlainOrder) {
    const std::map<char, std::string> bytes = fontBytes(PlainOrder);
    const std::pair<char, const char*> expected[] = {
        {'0', "0x3F"}, {'1', "0x06"}, {'2', "0x5B"}, {'3', "0x4F"}, {'4', "0x66"}, {'5', "0x6D"},
        {'6', "0x7D"}, {'7', "0x07"}, {'8', "0x7F"}, {'9', "0x6F"}, {'A', "0x77"}, {'b', "0x7C"},
        {'C', "0x39"}, {'d', "0x5E"}, {'E', "0x79"}, {'F', "0x71"},
    };
    for (const auto& [character, byte] : expected)
        EXPECT_EQ(bytes.at(character), byte) << character;
}

// Bytes worked out by hand from each glyph's segments under three wirings, lit by a high and by a
// low bit. The characters cover blank, punctuation with and without a form, digits, both cases
// and the poor forms.
TEST(Font, EntriesMatchHandWorkedBytesForSeveralWiringsAndBothPolarities) {
    struct Row {
        char character;
        const char* segments;
        const char* defaultHigh;
        const char* defaultLow;
        const char* plainHigh;
        const char* plainLow;
        const char* chipHigh;
        const char* chipLow;
    };
    const Row rows[] = {
        {' ', "", "0x00", "0xFF", "0x00", "0xFF", "0x00", "0xFF"},
        {'"', "bf", "0x60", "0x9F", "0x22", "0xDD", "0x22", "0xDD"},
        {'-', "g", "0x80", "0x7F", "0x40", "0xBF", "0x01", "0xFE"},
        {'/', "beg", "0xC2", "0x3D", "0x52", "0xAD", "0x25", "0xDA"},
        {'0', "abcdef", "0x7B", "0x84", "0x3F", "0xC0", "0x7E", "0x81"},
        {'9', "abcdfg", "0xF9", "0x06", "0x6F", "0x90", "0x7B", "0x84"},
        {'=', "dg", "0x88", "0x77", "0x48", "0xB7", "0x09", "0xF6"},
        {'?', "abeg", "0xD2", "0x2D", "0x53", "0xAC", "0x65", "0x9A"},
        {'A', "abcefg", "0xF3", "0x0C", "0x77", "0x88", "0x77", "0x88"},
        {'a', "abcdeg", "0xDB", "0x24", "0x5F", "0xA0", "0x7D", "0x82"},
        {'e', "abdefg", "0xFA", "0x05", "0x7B", "0x84", "0x6F", "0x90"},
        {'K', "acefg", "0xB3", "0x4C", "0x75", "0x8A", "0x57", "0xA8"},
        {'M', "aceg", "0x93", "0x6C", "0x55", "0xAA", "0x55", "0xAA"},
        {'n', "ceg", "0x83", "0x7C", "0x54", "0xAB", "0x15", "0xEA"},
        {'t', "defg", "0xAA", "0x55", "0x78", "0x87", "0x0F", "0xF0"},
        {'W', "bdf", "0x68", "0x97", "0x2A", "0xD5", "0x2A", "0xD5"},
        {'y', "bcdfg", "0xE9", "0x16", "0x6E", "0x91", "0x3B", "0xC4"},
        {'\\', "cfg", "0xA1", "0x5E", "0x64", "0x9B", "0x13", "0xEC"},
        {'_', "d", "0x08", "0xF7", "0x08", "0xF7", "0x08", "0xF7"},
        {'~', "", "0x00", "0xFF", "0x00", "0xFF", "0x00", "0xFF"},
    };
    const std::map<char, std::string> defaultHigh = fontBytes(DefaultWiring);
    const std::map<char, std::string> defaultLow = fontBytes(DefaultWiring, true);
    const std::map<char, std::string> plainHigh = fontBytes(PlainOrder);
    const std::map<char, std::string> plainLow = fontBytes(PlainOrder, true);
    const std::map<char, std::string> chipHigh = fontBytes(ChipOrder);
    const std::map<char, std::string> chipLow = fontBytes(ChipOrder, true);
    for (const Row& row : rows) {
        EXPECT_EQ(defaultHigh.at(row.character), row.defaultHigh) << row.character;
        EXPECT_EQ(defaultLow.at(row.character), row.defaultLow) << row.character;
        EXPECT_EQ(plainHigh.at(row.character), row.plainHigh) << row.character;
        EXPECT_EQ(plainLow.at(row.character), row.plainLow) << row.character;
        EXPECT_EQ(chipHigh.at(row.character), row.chipHigh) << row.character;
        EXPECT_EQ(chipLow.at(row.character), row.chipLow) << row.character;
    }
}

// Under a=Q0 ... h=Q7 a byte is the glyph's segment set, so equal bytes are shared forms. Those
// must be exactly these; the font's help names them too.
TEST(Font, GlyphsAreDistinctExceptTheSharedFormsTheHelpNames) {
    const std::set<std::string> documented = {
        " !#$%&*+,.:;<>@{|}~", // blank: space, and the punctuation with no fair form
        "0O",
        "2Zz",
        "5Ss",
        "HXx",
        "UVv",
        "(C[",
        ")]",
        "Bb",
        "Dd",
        "Ff",
        "Gg",
        "Jj",
        "Kk",
        "Ll",
        "Mm",
        "Pp",
        "Qq",
        "Rr",
        "Tt",
        "Ww",
        "Yy",
    };
    std::map<std::string, std::string> charactersByByte;
    for (const auto& [character, byte] : fontBytes(PlainOrder))
        charactersByByte[byte] += character;
    std::set<std::string> shared;
    for (const auto& [byte, characters] : charactersByByte) {
        if (characters.size() > 1)
            shared.insert(characters);
    }
    EXPECT_EQ(shared, documented);
}

// Under a=Q0 ... h=Q7 the point is 0x80; the font's bytes for ., :, 8 and ~ leave it dark.
TEST(Font, NoGlyphLightsThePoint) {
    const std::map<char, std::string> bytes = fontBytes(PlainOrder);
    const std::pair<char, const char*> rows[] = {
        {'.', "0x00"}, {':', "0x00"}, {'8', "0x7F"}, {'~', "0x00"}, {'=', "0x48"}};
    for (const auto& [character, byte] : rows)
        EXPECT_EQ(bytes.at(character), byte) << character;
}

TEST(Font, CArrayIsIndexedFromSpaceWithACommentPerCharacter) {
    const std::vector<std::string> lines =
        outputLines(formatListing(fontListing(wiringOf(PlainOrder), {}), OutputFormat::C));
    ASSERT_EQ(lines.size(), 5u + 95u + 1u);
    EXPECT_EQ(lines[0], "/* Segment font of the printable ASCII characters 0x20 to 0x7E,");
    EXPECT_EQ(lines[1], "   for the wiring a=Q0 b=Q1 c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7;");
    EXPECT_EQ(lines[2], "   segments lit by a high bit, display upright and not mirrored.");
    EXPECT_EQ(lines[3], "   Index with the character's code minus 0x20. */");
    EXPECT_EQ(lines[4], "static const unsigned char segment_font[95] = {");
    EXPECT_EQ(lines[5], "    0x00, /* ' ' */");
    EXPECT_EQ(lines[5 + 0x01], "    0x00, /* '!' */");
    EXPECT_EQ(lines[5 + 0x07], "    0x02, /* '\\'': b */");
    EXPECT_EQ(lines[5 + 0x21], "    0x77, /* 'A': a b c e f g */");
    EXPECT_EQ(lines[5 + 0x3C], "    0x64, /* '\\\\': c f g */");
    EXPECT_EQ(lines[5 + 0x5E], "    0x00, /* '~' */");
    EXPECT_EQ(lines[100], "};");
}

TEST(Font, CsvQuotesTheCharactersThatNeedIt) {
    const std::vector<std::string> lines =
        outputLines(formatListing(fontListing(wiringOf(PlainOrder), {}), OutputFormat::Csv));
    ASSERT_EQ(lines.size(), 96u);
    EXPECT_EQ(lines[0], "glyph,segments,dec,hex,bin");
    EXPECT_EQ(lines[1], "\" \",,0,0x00,0b00000000");
    EXPECT_EQ(lines[1 + 0x02], "\"\"\"\",bf,34,0x22,0b00100010");
    EXPECT_EQ(lines[1 + 0x0C], "\",\",,0,0x00,0b00000000");
    EXPECT_EQ(lines[1 + 0x3C], "\\,cfg,100,0x64,0b01100100");
    EXPECT_EQ(lines[1 + 0x41], "a,abcdeg,95,0x5F,0b01011111");
}

TEST(Font, PictureDrawsEveryGlyphUnderItsLabelEightToARow) {
    const std::vector<std::string> lines =
        outputLines(formatListing(fontListing({}, {}), OutputFormat::Picture));
    // Twelve rows of six lines (the last one holding 95 - 88 = 7 glyphs), a blank line between.
    ASSERT_EQ(lines.size(), 12u * 6u + 11u);
    const std::vector<std::string> digits{
        "'0'      '1'      '2'      '3'      '4'      '5'      '6'      '7'",
        " ---               ---      ---               ---      ---      ---",
        "|   |        |        |        |    |   |    |        |            |",
        "                   ---      ---      ---      ---      ---",
        "|   |        |    |            |        |        |    |   |        |",
        " ---               ---      ---               ---      ---",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.begin() + 20), digits);
    const std::vector<std::string> last{
        "'x'      'y'      'z'      '{'      '|'      '}'      '~'",
        "                   ---",
        "|   |    |   |        |",
        " ---      ---      ---",
        "|   |        |    |",
        "          ---      ---",
    };
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()), last);
}

TEST(Table, PictureLabelsTheTablesNames) {
    const std::vector<std::string> lines =
        outputLines(formatListing(tableListing({}, {}, true), OutputFormat::Picture));
    ASSERT_EQ(lines.size(), 3u * 6u + 2u);
    EXPECT_EQ(lines[14], "H        L        P        U        -        blank");
    EXPECT_EQ(lines[19], "      .   ---  .        .   ---  .        .        .");
}

} // namespace
