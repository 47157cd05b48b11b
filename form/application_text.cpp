#include "application_text.h"

#include "message_text.h"

namespace {

// The small letter of a capital in the alphabets a file name is likely to be written in; any
// other character is its own.
char32_t lowered(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

} // namespace

std::string applicationTitle(std::string_view executablePath, PathStyle style) {
    const std::string_view separators = style == PathStyle::Windows ? "\\" : "/";
    const std::size_t folderEnd = executablePath.find_last_of(separators);
    std::string_view name =
        folderEnd == std::string_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find('.'));

    std::string title;
    for (bool first = true; !name.empty(); first = false) {
        const TextCharacter character = firstCharacter(name);
        const char32_t shown = first ? character.codePoint : lowered(character.codePoint);
        // Only the capitals lowered change; every other character, and any byte that is not
        // UTF-8, is copied as it stands.
        if (character.valid && shown != character.codePoint)
            appendUtf8(title, shown);
        else
            title += name.substr(0, character.size);
        name.remove_prefix(character.size);
    }
    return title;
}

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}
