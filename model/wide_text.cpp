#include "wide_text.h"

#include "message_text.h"

#include <cstdint>
#include <utility>

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogateFirst = 0xD800;
constexpr char32_t LowSurrogateFirst = 0xDC00;
constexpr char32_t SurrogateEnd = 0xE000;
constexpr char32_t LastCodePoint = 0x10FFFF;
// UTF-16 keeps the code points beyond the first 65536 as two units.
constexpr bool WideIsUtf16 = sizeof(wchar_t) == 2;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the sequence at the start of text and its length; Replacement and a length of
// 1 when the first byte starts no valid sequence. Overlong forms and values past U+10FFFF are
// invalid; a surrogate's three bytes are taken, as utf8Text writes a lone one so.
std::pair<char32_t, std::size_t> decodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {Replacement, 1};
    }
    if (text.size() < length)
        return {Replacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte))
            return {Replacement, 1};
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < smallest || value > LastCodePoint)
        return {Replacement, 1};
    return {value, length};
}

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
        const auto [value, length] = decodeOne(utf8);
        appendWide(wide, value);
        utf8.remove_prefix(length);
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
