#include "message_text.h"

#include <cstdint>

namespace {

// Whether the byte continues a UTF-8 sequence.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

// The value in hexadecimal with at least the given number of digits. Written by hand, so that the
// browser page's module carries no printf.
std::string hexDigits(std::uint32_t value, int digits, const char* alphabet) {
    std::string text;
    for (; value != 0 || digits > 0; value >>= 4, --digits)
        text.insert(text.begin(), alphabet[value & 0xF]);
    return text;
}

std::string byteEscape(unsigned char byte) {
    switch (byte) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    }
    return "\\x" + hexDigits(byte, 2, "0123456789abcdef");
}

} // namespace

TextCharacter firstCharacter(std::string_view text, Surrogates surrogates) {
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t size = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {lead, 1, false};
    }
    if (text.size() < size)
        return {lead, 1, false};
    for (std::size_t i = 1; i < size; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte))
            return {lead, 1, false};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (surrogate && surrogates == Surrogates::Invalid))
        return {lead, 1, false};
    return {codePoint, size, true};
}

std::vector<TextCharacter> textCharacters(std::string_view text) {
    std::vector<TextCharacter> characters;
    while (!text.empty()) {
        characters.push_back(firstCharacter(text));
        text.remove_prefix(characters.back().size);
    }
    return characters;
}

std::string shownText(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const TextCharacter character = firstCharacter(text);
        const std::string_view bytes = text.substr(0, character.size);
        if (character.valid && !isControl(character.codePoint)) {
            shown += bytes;
        } else {
            for (char byte : bytes)
                shown += byteEscape(static_cast<unsigned char>(byte));
        }
        text.remove_prefix(character.size);
    }
    return shown;
}

std::string quoted(std::string_view text) {
    std::size_t kept = 0;
    for (std::size_t count = 0; kept < text.size() && count < QuotedLength; ++count)
        kept += firstCharacter(text.substr(kept)).size;
    if (kept == text.size())
        return "'" + shownText(text) + "'";
    return "'" + shownText(text.substr(0, kept)) + "'...";
}

std::string quotedName(std::string_view name) {
    return "'" + shownText(name) + "'";
}

bool longerThan(std::string_view text, std::size_t count) {
    for (std::size_t seen = 0; !text.empty(); ++seen) {
        if (seen == count)
            return true;
        text.remove_prefix(firstCharacter(text).size);
    }
    return false;
}

std::string codePointName(char32_t codePoint) {
    return "U+" + hexDigits(codePoint, 4, "0123456789ABCDEF");
}

std::string spokenList(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

void appendUtf8(std::string& utf8, char32_t value) {
    if (value < 0x80) {
        utf8 += static_cast<char>(value);
    } else if (value < 0x800) {
        utf8 += static_cast<char>(0xC0 | (value >> 6));
        utf8 += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (value >> 12));
        utf8 += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (value >> 18));
        utf8 += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (value & 0x3F));
    }
}
