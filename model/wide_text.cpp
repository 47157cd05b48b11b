#include "wide_text.h"

#include "message_text.h"

#include <cstdint>

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogateFirst = 0xD800;
constexpr char32_t LowSurrogateFirst = 0xDC00;
constexpr char32_t SurrogateEnd = 0xE000;
constexpr char32_t LastCodePoint = 0x10FFFF;
// UTF-16 keeps the code points beyond the first 65536 as two units.
constexpr bool WideIsUtf16 = sizeof(wchar_t) == 2;

void appendWide(std::wstring& wide, char32_t value) {
    if (WideIsUtf16 && value >= 0x10000) {
        value -= 0x10000;
        wide += static_cast<wchar_t>(HighSurrogateFirst + (value >> 10));
        wide += static_cast<wchar_t>(LowSurrogateFirst + (value & 0x3FF));
        return;
    }
    wide += static_cast<wchar_t>(value);
}

bool isHighSurrogate(char32_t unit) {
    return unit >= HighSurrogateFirst && unit < LowSurrogateFirst;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= LowSurrogateFirst && unit < SurrogateEnd;
}

} // namespace

std::wstring wideText(std::string_view utf8) {
    std::wstring wide;
    wide.reserve(utf8.size());
    while (!utf8.empty()) {
        // A lone surrogate's three bytes come back as that unit, as utf8Text writes one so.
        const TextCharacter character = firstCharacter(utf8, Surrogates::Kept);
        appendWide(wide, character.valid ? character.codePoint : Replacement);
        utf8.remove_prefix(character.size);
    }
    return wide;
}

std::string utf8Text(std::wstring_view wide) {
    std::string utf8;
    utf8.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t value = static_cast<std::uint32_t>(wide[i]);
        if (WideIsUtf16 && isHighSurrogate(value) && i + 1 < wide.size() &&
            isLowSurrogate(static_cast<std::uint32_t>(wide[i + 1]))) {
            const char32_t low = static_cast<std::uint32_t>(wide[++i]);
            value = 0x10000 + ((value - HighSurrogateFirst) << 10) + (low - LowSurrogateFirst);
        } else if (value > LastCodePoint) {
            value = Replacement;
        }
        appendUtf8(utf8, value);
    }
    return utf8;
}
