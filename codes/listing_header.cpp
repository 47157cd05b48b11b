#include "listing_header.h"

#include "colon_digits.h"
#include "wiring_text.h"

#include <initializer_list>

namespace {

// The front-end's names of the choices made, in brackets after the words that tell them; nothing
// when none is named.
std::string named(std::initializer_list<std::string_view> names) {
    std::string text;
    for (const std::string_view name : names) {
        if (!name.empty())
            text += (text.empty() ? " (" : " ") + std::string(name);
    }
    return text.empty() ? text : text + ")";
}

std::string colonText(const ColonDigits& colon, std::string_view name) {
    std::string given;
    for (const std::size_t digit : colon)
        given += (given.empty() ? "" : ",") + std::to_string(digit);
    return std::string("colon on the ") + (colon.size() == 1 ? "point" : "points") + " of " +
           colonDigitNames(colon) + (name.empty() ? "" : named({std::string(name) + " " + given}));
}

std::string mountingText(DisplayView view, const ChoiceNames& names) {
    const std::string_view flip = view.flip ? names.flip : std::string_view();
    const std::string_view mirror = view.mirror ? names.mirror : std::string_view();
    if (view.flip && view.mirror)
        return "display turned 180 degrees and seen in a mirror" + named({flip, mirror});
    if (view.flip)
        return "display turned 180 degrees" + named({flip});
    if (view.mirror)
        return "display seen in a mirror" + named({mirror});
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
    const ChoiceNames& names = listing.choiceNames;
    std::string options = listing.wiring.invert
                              ? "segments lit by a low bit" + named({names.invert})
                              : std::string("segments lit by a high bit");
    options += ", " + mountingText(listing.view, names);
    if (!listing.colon.empty())
        options += ", " + colonText(listing.colon, names.colon);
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
