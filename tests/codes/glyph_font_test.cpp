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

} // namespace
