#include "glyph_font.h"

#include "usage_error.h"

#include <cctype>

namespace {

int segmentIndexOf(char letter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower >= 'a' && lower <= 'h' ? lower - 'a' : -1;
}

} // namespace

SegmentSet parseSegmentLetters(std::string_view letters) {
    SegmentSet segments = 0;
    for (char letter : letters) {
        const int index = segmentIndexOf(letter);
        if (index < 0)
            throw UsageError("'" + std::string(1, letter) +
                             "' is not a segment; segments are the letters a to h");
        const SegmentSet bit = static_cast<SegmentSet>(1u << index);
        if (segments & bit)
            throw UsageError("segment '" + std::string(1, static_cast<char>('a' + index)) +
                             "' is given twice");
        segments |= bit;
    }
    return segments;
}

std::string segmentLetters(SegmentSet segments, std::string_view separator) {
    std::string text;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (!(segments & (1u << s)))
            continue;
        if (!text.empty())
            text += separator;
        text += static_cast<char>('a' + s);
    }
    return text;
}

const Glyph* glyphShowing(SegmentSet segments) {
    const SegmentSet bars = segments & static_cast<SegmentSet>(~PointSegment);
    for (const Glyph& glyph : GlyphFont) {
        if (glyph.segments == bars)
            return &glyph;
    }
    return nullptr;
}

const FontGlyph* fontGlyphOf(char character) {
    const int index = static_cast<unsigned char>(character) - FirstFontCharacter;
    if (index < 0 || index >= static_cast<int>(CharacterFont.size()))
        return nullptr;
    return &CharacterFont[static_cast<std::size_t>(index)];
}
