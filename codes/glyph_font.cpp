#include "glyph_font.h"

const FontGlyph* fontGlyphOf(char character) {
    const int index = static_cast<unsigned char>(character) - FirstFontCharacter;
    if (index < 0 || index >= static_cast<int>(CharacterFont.size()))
        return nullptr;
    return &CharacterFont[static_cast<std::size_t>(index)];
}

std::vector<std::string> charactersShowing(SegmentSet segments) {
    const SegmentSet bars = segments & static_cast<SegmentSet>(~PointSegment);
    std::vector<std::string> names;
    for (const FontGlyph& glyph : CharacterFont) {
        if (glyph.isDrawn && glyph.segments == bars)
            names.push_back(glyph.character == ' ' ? std::string(BlankName)
                                                   : std::string(1, glyph.character));
    }
    return names;
}
