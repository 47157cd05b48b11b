#include "listing_labels.h"

#include "glyph_font.h"
#include "segments.h"

std::string entryLabel(const CodeListing& listing, const ListingEntry& entry) {
    if (listing.kind == ListingKind::Table || entry.glyph == BlankName)
        return entry.glyph;
    const char quote = listing.kind == ListingKind::Font ? '\'' : '"';
    std::string label(1, quote);
    for (char ch : entry.glyph) {
        if (ch == quote || ch == '\\')
            label += '\\';
        label += ch;
    }
    return label + quote;
}

std::string entryNote(const CodeListing& listing, const ListingEntry& entry) {
    const std::string label = entryLabel(listing, entry);
    if (entry.segments == 0)
        return label;
    return label + ": " + segmentLetters(entry.segments, " ");
}
