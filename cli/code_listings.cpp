#include "code_listings.h"

#include "glyph_font.h"
#include "usage_error.h"

namespace {

CodeListing emptyListing(ListingKind kind, const PortWiring& wiring, DisplayView view) {
    CodeListing listing;
    listing.kind = kind;
    listing.masks = wiring.masks;
    listing.invert = wiring.invert;
    listing.flip = view.flip;
    listing.mirror = view.mirror;
    return listing;
}

void addEntry(CodeListing& listing, std::string glyph, SegmentSet seen, DisplayView view) {
    const std::uint8_t code =
        encodeSegments(listing.masks, seenThrough(seen, view), listing.invert);
    listing.entries.push_back({std::move(glyph), seen, code});
}

std::string characterText(char character) {
    const unsigned char byte = static_cast<unsigned char>(character);
    if (byte >= 0x20 && byte < 0x7F)
        return "'" + std::string(1, character) + "'";
    return "the byte " + hexText(byte);
}

SegmentSet drawnSegments(char character) {
    const FontGlyph* glyph = fontGlyphOf(character);
    if (!glyph || !glyph->isDrawn) {
        throw UsageError(characterText(character) +
                         " has no glyph in the font (see 'segcode help font')");
    }
    return glyph->segments;
}

struct TextDigit {
    std::string glyph;
    SegmentSet segments;
};

std::vector<TextDigit> textDigits(std::string_view text) {
    std::vector<TextDigit> digits;
    bool pointFree = false;
    for (char character : text) {
        if (character == '.' && pointFree) {
            digits.back().glyph += '.';
            digits.back().segments |= PointSegment;
            pointFree = false;
        } else if (character == '.') {
            digits.push_back({".", PointSegment});
        } else {
            digits.push_back({std::string(1, character), drawnSegments(character)});
            pointFree = true;
        }
    }
    return digits;
}

} // namespace

CodeListing tableListing(const PortWiring& wiring, DisplayView view, bool withPoint) {
    CodeListing listing = emptyListing(ListingKind::Table, wiring, view);
    listing.withPoint = withPoint;
    for (const Glyph& glyph : GlyphFont)
        addEntry(listing, std::string(glyph.name),
                 withPoint ? glyph.segments | PointSegment : glyph.segments, view);
    return listing;
}

CodeListing fontListing(const PortWiring& wiring, DisplayView view) {
    CodeListing listing = emptyListing(ListingKind::Font, wiring, view);
    for (const FontGlyph& glyph : CharacterFont)
        addEntry(listing, std::string(1, glyph.character), glyph.segments, view);
    return listing;
}

CodeListing textListing(std::string_view text, std::optional<std::size_t> digits,
                        const PortWiring& wiring, DisplayView view) {
    const std::vector<TextDigit> shown = textDigits(text);
    if (digits && shown.size() > *digits) {
        throw UsageError("the text needs " + std::to_string(shown.size()) +
                         " digits; --digits gives " + std::to_string(*digits));
    }
    if (shown.empty() && !digits)
        throw UsageError("the text shows no digit; give at least one character");
    CodeListing listing = emptyListing(ListingKind::Text, wiring, view);
    for (std::size_t pad = shown.size(); digits && pad < *digits; ++pad)
        addEntry(listing, "blank", 0, view);
    for (const TextDigit& digit : shown)
        addEntry(listing, digit.glyph, digit.segments, view);
    return listing;
}
