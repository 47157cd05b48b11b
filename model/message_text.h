// How user text appears inside a message: characters read from UTF-8 and counted as characters,
// control characters and bytes that are not UTF-8 written as escapes so that a message stays one
// line and sends the terminal nothing but text, and names joined as a sentence lists them. Where
// a message goes is left to the front-ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One character at the start of a text: its code point and how many bytes it takes. A byte that
// starts no valid UTF-8 sequence (a stray continuation byte, an overlong form, a surrogate, a
// code beyond U+10FFFF, a sequence cut short) is a character of its own, of one byte, that is not
// valid.
struct TextCharacter {
    char32_t codePoint = 0;
    std::size_t size = 1;
    bool valid = false;
};

// Whether the three bytes of a surrogate code point (U+D800 to U+DFFF) are a character: never in
// UTF-8 proper, but a Windows file name may hold a surrogate on its own, which the conversion to
// and from wide text keeps.
enum class Surrogates { Invalid, Kept };

// The first character of a text that is not empty.
TextCharacter firstCharacter(std::string_view text, Surrogates surrogates = Surrogates::Invalid);

// Appends a code point's UTF-8 bytes. A surrogate code point, which only a Windows file name
// holds on its own, gets the three bytes its value would take.
void appendUtf8(std::string& utf8, char32_t value);

// The characters of a text, each byte that is not UTF-8 counting as one.
std::vector<TextCharacter> textCharacters(std::string_view text);

// The text as a message shows it: printable characters as they are; the line ends, tab, escape
// and the other control characters as \n, \r, \t or \xNN for each of their bytes; a byte that is
// not UTF-8 as \xNN. Applying it twice changes nothing more.
std::string shownText(std::string_view text);

// The most characters of the user's text a message quotes; a message about a whole pasted file
// stays one readable line.
inline constexpr std::size_t QuotedLength = 40;

// shownText between single quotes, as every message quotes what the user gave. A text of more
// than QuotedLength characters is quoted as its first QuotedLength and "..." after the quote.
std::string quoted(std::string_view text);

// shownText between single quotes, whole however long: for a name that must be told exactly,
// such as a file's path.
std::string quotedName(std::string_view name);

// Whether the text has more than count characters; it reads no further than that, so that an
// input of any size is measured at once.
bool longerThan(std::string_view text, std::size_t count);

// "U+00E9": the code point in at least four upper-case hexadecimal digits.
std::string codePointName(char32_t codePoint);

// Joins names the way messages list them: "a", "a and b", "a, b and c".
std::string spokenList(const std::vector<std::string_view>& names);
