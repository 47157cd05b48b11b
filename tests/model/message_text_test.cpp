#include "message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(ShownText, EscapesWhatWouldBreakTheLineOrReachTheTerminal) {
    struct Row {
        const char* name;
        std::string text;
        const char* shown;
    };
    const Row rows[] = {
        {"plain", "abc", "abc"},
        {"line end", "foo\nbar", "foo\\nbar"},
        {"return and tab", "a\r\tb", "a\\r\\tb"},
        {"terminal title", "\x1b]0;x\a", "\\x1b]0;x\\x07"},
        {"NUL", std::string("c\0d", 3), "c\\x00d"},
        {"delete", "a\x7f", "a\\x7f"},
        {"printable UTF-8", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
        {"C1 control",
         "\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},
        {"lead byte alone", "\xc3", "\\xc3"},
        {"lead byte before ASCII", "\xc3x", "\\xc3x"},
        {"stray continuation", "\xa9", "\\xa9"},
        {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"backslash stays", "a\\nb", "a\\nb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string shown = shownText(row.text);
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(shownText(shown), shown);
    }
}

TEST(TextCharacters, CountsCharactersNotBytes) {
    struct Row {
        const char* text;
        std::size_t count;
    };
    const Row rows[] = {
        {"", 0},
        {"abcdefgh", 8},
        {"abcd\xc3\xa9"
         "fgh",
         8},
        {"\xf0\x9f\x98\x80", 1},
        {"a\xc3", 2},
        {"\xff\xfe", 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(textCharacters(row.text).size(), row.count) << row.text;
    const TextCharacter e = firstCharacter("\xc3\xa9!");
    EXPECT_TRUE(e.valid);
    EXPECT_EQ(e.codePoint, U'\u00e9');
    EXPECT_EQ(e.size, 2u);
    EXPECT_EQ(codePointName(e.codePoint), "U+00E9");
    EXPECT_EQ(codePointName(U'\U0001F600'), "U+1F600");
}

// A surrogate's three bytes are no UTF-8 character, unless the caller keeps them, as the wide text
// of a Windows file name needs; a sequence that is broken stays so either way.
TEST(FirstCharacter, KeepsASurrogateOnlyWhenAsked) {
    struct Row {
        const char* name;
        std::string_view text;
        Surrogates surrogates;
        TextCharacter expected;
    };
    const Row rows[] = {
        {"surrogate refused", "\xed\xa0\x80", Surrogates::Invalid, {0xED, 1, false}},
        {"surrogate kept", "\xed\xa0\x80", Surrogates::Kept, {0xD800, 3, true}},
        {"low surrogate kept", "\xed\xbf\xbf", Surrogates::Kept, {0xDFFF, 3, true}},
        {"overlong still refused", "\xe0\x80\xaf", Surrogates::Kept, {0xE0, 1, false}},
        {"cut short still refused", "\xed\xa0", Surrogates::Kept, {0xED, 1, false}},
    };
    for (const Row& row : rows) {
        const TextCharacter character = firstCharacter(row.text, row.surrogates);
        EXPECT_EQ(character.codePoint, row.expected.codePoint) << row.name;
        EXPECT_EQ(character.size, row.expected.size) << row.name;
        EXPECT_EQ(character.valid, row.expected.valid) << row.name;
    }
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(Quoted, QuotesAShortPieceOfALongText) {
    const std::string forty(40, 'x');
    const std::string euro = "\xe2\x82\xac";
    struct Row {
        const char* name;
        std::string text;
        std::string quoted;
    };
    const Row rows[] = {
        {"empty", "", "''"},
        {"short", "16,64", "'16,64'"},
        {"forty characters whole", forty, "'" + forty + "'"},
        {"one over is cut", forty + "y", "'" + forty + "'..."},
        {"a megabyte is cut", std::string(1 << 20, 'z'), "'" + std::string(40, 'z') + "'..."},
        {"characters counted, not bytes", repeated(euro, 40), "'" + repeated(euro, 40) + "'"},
        {"a cut never splits a character", repeated(euro, 41), "'" + repeated(euro, 40) + "'..."},
        {"an escape stays whole", std::string(39, 'x') + "\n\n",
         "'" + std::string(39, 'x') + "\\n'..."},
        {"a byte that is no UTF-8 counts as one", std::string(41, '\xff'),
         "'" + repeated("\\xff", 40) + "'..."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(::quoted(row.text), row.quoted) << row.name;
    const std::string path = "/home/someone/" + std::string(60, 'p') + "/seg\n.sav";
    EXPECT_EQ(quotedName(path), "'/home/someone/" + std::string(60, 'p') + "/seg\\n.sav'");
}

TEST(LongerThan, CountsCharactersUpToTheLimit) {
    struct Row {
        std::string text;
        std::size_t count;
        bool longer;
    };
    const Row rows[] = {
        {"", 0, false},
        {"a", 0, true},
        {"abc", 3, false},
        {"abcd", 3, true},
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 3, false},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3", 3, true},
        {std::string(1 << 20, 'a'), 200, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(longerThan(row.text, row.count), row.longer)
            << row.text.size() << " " << row.count;
}

TEST(SpokenList, JoinsAsASentence) {
    EXPECT_EQ(spokenList({}), "");
    EXPECT_EQ(spokenList({"a"}), "a");
    EXPECT_EQ(spokenList({"a", "b"}), "a and b");
    EXPECT_EQ(spokenList({"a", "b", "c"}), "a, b and c");
}

} // namespace
