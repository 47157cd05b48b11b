#include "listing_header.h"

#include "colon_digits.h"
#include "wiring_text.h"

namespace {

std::string colonText(const ColonDigits& colon) {
    std::string given;
    for (const std::size_t digit : colon)
        given += (given.empty() ? "" : ",") + std::to_string(digit);
    return std::string("colon on the ") + (colon.size() == 1 ? "point" : "points") + " of " +
           colonDigitNames(colon) + " (--colon " + given + ")";
}

std::string mountingText(DisplayView view) {
    if (view.flip && view.mirror)
        return "display turned 180 degrees and seen in a mirror (--flip --mirror)";
    if (view.flip)
        return "display turned 180 degrees (--flip)";
    if (view.mirror)
        return "display seen in a mirror (--mirror)";
    return "display upright and not mirrored";
}

std::string_view contentText(ListingKind kind) {
    switch (kind) {
    case ListingKind::Table:
        return "Segment codes of the table's glyphs";
    case ListingKind::Font:
        return "Segment font of the printable ASCII characters 0x20 to 0x7E";
    case ListingKind::Text:
        return "Segment text, one byte per display digit from the left";
    }
    return {};
}
} // namespace

std::vector<std::string> listingHeader(const CodeListing& listing, const std::string& indexNote) {
    std::string options = listing.wiring.invert ? "segments lit by a low bit (--invert)"
                                                : "segments lit by a high bit";
    options += ", " + mountingText(listing.view);
    if (!listing.colon.empty())
        options += ", " + colonText(listing.colon);
    if (listing.withPoint)
        options += ", point lit in every entry";
    std::vector<std::string> lines{std::string(contentText(listing.kind)) + ",",
                                   "for the wiring " + wiringText(listing.wiring.masks) + ";",
                                   options + "."};
    const std::uint8_t shared = sharedBits(listing.wiring.masks);
    for (int k = 0; k < PortBitCount; ++k) {
        if ((shared >> k) & 1)
            lines.push_back(portBitName(k) + " drives " +
                            segmentList(segmentsOnBit(listing.wiring.masks, k)) +
                            " together, so an entry that lights one of them lights them all.");
    }
    if (!indexNote.empty())
        lines.push_back(indexNote);
    return lines;
}
