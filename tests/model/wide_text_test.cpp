#include "wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// wchar_t is UTF-16 on Windows and UTF-32 elsewhere; the rows hold what either gives.
constexpr bool Utf16 = sizeof(wchar_t) == 2;

struct TextRow {
    const char* name;
    std::string utf8;
    std::wstring wide;
};

TEST(WideText, EveryCharacterCrossesBothWays) {
    const TextRow rows[] = {
        {"empty", "", L""},
        {"ASCII with controls", "seg\t1\r\n", L"seg\t1\r\n"},
        {"two bytes",
         "23\xC2\xB0"
         "C",
         L"23\u00B0C"},
        {"three bytes", "\xD0\xA1\xD0\xB5\xD0\xB3\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD0\xBE\xD1\x80",
         L"\u0421\u0435\u0433\u043C\u0435\u043D\u0442\u043E\u0440"},
        {"the last of three bytes", "\xEF\xBF\xBF", L"\uFFFF"},
        {"four bytes", "\xF0\x9F\x94\xA2",
         Utf16 ? std::wstring{wchar_t(0xD83D), wchar_t(0xDD22)} : std::wstring{wchar_t(0x1F522)}},
        {"the last code point", "\xF4\x8F\xBF\xBF",
         Utf16 ? std::wstring{wchar_t(0xDBFF), wchar_t(0xDFFF)} : std::wstring{wchar_t(0x10FFFF)}},
        {"NUL inside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const TextRow& row : rows) {
        EXPECT_EQ(wideText(row.utf8), row.wide) << row.name;
        EXPECT_EQ(utf8Text(row.wide), row.utf8) << row.name;
    }
}

// A Windows file name may hold a surrogate without its partner; it must survive the way through
// UTF-8 and back, or such a file could never be opened again.
TEST(WideText, ALoneSurrogateComesBackAsItWas) {
    const std::wstring rows[] = {
        {L'a', wchar_t(0xD800), L'b'},
        {wchar_t(0xDC00)},
        {wchar_t(0xDBFF)},
        {L'x', wchar_t(0xDFFF)},
    };
    for (const std::wstring& row : rows) {
        const std::string utf8 = utf8Text(row);
        EXPECT_EQ(wideText(utf8), row);
    }
    EXPECT_EQ(utf8Text(std::wstring{wchar_t(0xD800)}), "\xED\xA0\x80");
}

// Bytes that are no UTF-8, as a hand-typed argument may hold, each become U+FFFD and the text
// around them is kept.
TEST(WideText, BytesThatAreNoUtf8BecomeTheReplacementCharacter) {
    const TextRow rows[] = {
        {"a lone continuation byte", "a\x80z", L"a\uFFFDz"},
        {"a lead byte at the end", "ab\xC3", L"ab\uFFFD"},
        {"a lead byte before ASCII", "\xE2(z", L"\uFFFD(z"},
        {"a sequence cut short", "\xE2\x82z", L"\uFFFD\uFFFDz"},
        {"an overlong slash", "\xC0\xAF", L"\uFFFD\uFFFD"},
        {"an overlong NUL of three bytes", "\xE0\x80\x80", L"\uFFFD\uFFFD\uFFFD"},
        {"past the last code point", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bytes never used", "\xFE\xFF", L"\uFFFD\uFFFD"},
        {"Latin-1 text",
         "23\xB0"
         "C",
         L"23\uFFFDC"},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(wideText(row.utf8), row.wide) << row.name;
}

} // namespace
