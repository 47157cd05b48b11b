#include "code_listings.h"

#include "glyph_font.h"

CodeListing tableListing(const PortWiring& wiring, bool withPoint) {
    CodeListing listing;
    listing.kind = ListingKind::Table;
    listing.masks = wiring.masks;
    listing.invert = wiring.invert;
    listing.withPoint = withPoint;
    for (const Glyph& glyph : GlyphFont) {
        SegmentSet segments = glyph.segments;
        if (withPoint)
            segments |= PointSegment;
        listing.entries.push_back({std::string(glyph.name), segments,
                                   encodeSegments(wiring.masks, segments, wiring.invert)});
    }
    return listing;
}
