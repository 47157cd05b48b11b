#include "code_listing.h"

#include "glyph_font.h"

CodeListing emptyListing(ListingKind kind, const PortWiring& wiring, DisplayView view) {
    CodeListing listing;
    listing.kind = kind;
    listing.wiring = wiring;
    listing.view = view;
    return listing;
}

void addEntry(CodeListing& listing, std::string glyph, SegmentSet seen) {
    const std::uint8_t code = encodeSegments(listing.wiring.masks, seenThrough(seen, listing.view),
                                             listing.wiring.invert);
    listing.entries.push_back({std::move(glyph), seen, code});
}

CodeListing tableListing(const PortWiring& wiring, DisplayView view, bool withPoint) {
    CodeListing listing = emptyListing(ListingKind::Table, wiring, view);
    listing.withPoint = withPoint;
    for (const Glyph& glyph : GlyphFont)
        addEntry(listing, std::string(glyph.name),
                 withPoint ? glyph.segments | PointSegment : glyph.segments);
    return listing;
}

CodeListing fontListing(const PortWiring& wiring, DisplayView view) {
    CodeListing listing = emptyListing(ListingKind::Font, wiring, view);
    for (const FontGlyph& glyph : CharacterFont)
        addEntry(listing, std::string(1, glyph.character), glyph.segments);
    return listing;
}

std::uint8_t blankCode(const CodeListing& listing) {
    return encodeSegments(listing.wiring.masks, 0, listing.wiring.invert);
}

std::string_view arrayName(ListingKind kind) {
    switch (kind) {
    case ListingKind::Table:
        return "segment_codes";
    case ListingKind::Font:
        return "segment_font";
    case ListingKind::Text:
        return "segment_text";
    }
    return {};
}

unsigned entryKey(const CodeListing& listing, std::size_t position) {
    const unsigned offset = listing.kind == ListingKind::Font ? FirstFontCharacter : 0;
    return offset + static_cast<unsigned>(position);
}
