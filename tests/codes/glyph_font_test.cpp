#include "glyph_font.h"

#include <gtest/gtest.h>

namespace {

// Every character of the font with the form, in the font's order; the point is not compared.
TEST(CharactersShowing, NamesEveryCharacterOfTheForm) {
    struct Row {
        const char* bars;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {"abdeg", {"2", "Z", "z"}},
        {"ceg", {"n"}},
        {"eg", {"R", "r"}},
        {"defg", {"T", "t"}},
        {"abcdef", {"0", "O"}},
        {"cdefg", {"B", "b"}},
        {"adef", {"(", "C", "["}},
        {"g", {"-"}},
        {"", {"blank"}},
        {"abcf", {}},
        {"abcdefg", {"8"}},
        {"abfg", {"\xc2\xb0"}},
    };
    for (const Row& row : rows) {
        const SegmentSet bars = parseSegmentLetters(row.bars);
        EXPECT_EQ(charactersShowing(bars), row.names) << row.bars;
        EXPECT_EQ(charactersShowing(bars | PointSegment), row.names) << row.bars;
    }
}

TEST(CharacterFont, LookupCoversSpaceToTilde) {
    EXPECT_EQ(fontGlyphOf(' ')->character, ' ');
    EXPECT_EQ(fontGlyphOf('~')->character, '~');
    EXPECT_EQ(fontGlyphOf('\x1f'), nullptr);
    EXPECT_EQ(fontGlyphOf('\x7f'), nullptr);
    EXPECT_EQ(fontGlyphOf('\xc3'), nullptr);
    EXPECT_FALSE(fontGlyphOf('!')->isDrawn);
}

// The degree sign is drawn by its code point; the font's undrawn characters and any other
// character beyond ASCII are not.
TEST(CharacterForm, DrawsTheFontAndTheDegreeSign) {
    EXPECT_EQ(characterForm(U'7'), barsNamed("abc"));
    EXPECT_EQ(characterForm(0xB0), barsNamed("abfg"));
    EXPECT_EQ(characterForm(U'!'), std::nullopt);
    EXPECT_EQ(characterForm(U':'), std::nullopt);
    EXPECT_EQ(characterForm(0x7F), std::nullopt);
    EXPECT_EQ(characterForm(0xE9), std::nullopt);
    EXPECT_EQ(characterForm(0x2070), std::nullopt);
}

} // namespace
