#include "code_listing.h"

#include "byte_text.h"
#include "glyph_font.h"
#include "input_error.h"
#include "message_text.h"
#include "wiring_text.h"

namespace {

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

// The character as a message names it: printable ASCII quoted, any other character quoted and
// with its code point, a byte that is not UTF-8 as that byte.
std::string characterText(std::string_view bytes, const TextCharacter& character) {
    if (!character.valid)
        return "the byte " + hexText(static_cast<std::uint8_t>(bytes[0]));
    if (character.codePoint >= 0x20 && character.codePoint < 0x7F)
        return quoted(bytes);
    return quoted(bytes) + " (" + codePointName(character.codePoint) + ")";
}

SegmentSet drawnSegments(std::string_view bytes, const TextCharacter& character) {
    const FontGlyph* glyph = character.size == 1 ? fontGlyphOf(bytes[0]) : nullptr;
    if (!glyph || !glyph->isDrawn) {
        throw InputError(characterText(bytes, character) +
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
    while (!text.empty()) {
        const TextCharacter character = firstCharacter(text);
        const std::string_view bytes = text.substr(0, character.size);
        text.remove_prefix(character.size);
        if (bytes == "." && pointFree) {
            digits.back().glyph += '.';
            digits.back().segments |= PointSegment;
            pointFree = false;
        } else if (bytes == ".") {
            digits.push_back({".", PointSegment});
        } else {
            digits.push_back({std::string(bytes), drawnSegments(bytes, character)});
            pointFree = true;
        }
    }
    return digits;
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

CodeListing textListing(std::string_view text, std::optional<std::size_t> digits,
                        const PortWiring& wiring, DisplayView view) {
    const std::vector<TextDigit> shown = textDigits(text);
    if (digits && shown.size() > *digits) {
        throw InputError("the text needs " + std::to_string(shown.size()) +
                         " digits; --digits gives " + std::to_string(*digits));
    }
    if (shown.empty() && !digits)
        throw InputError("the text shows no digit; give at least one character");
    CodeListing listing = emptyListing(ListingKind::Text, wiring, view);
    for (std::size_t pad = shown.size(); digits && pad < *digits; ++pad)
        addEntry(listing, std::string(BlankName), 0);
    for (const TextDigit& digit : shown)
        addEntry(listing, digit.glyph, digit.segments);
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

std::vector<std::string> listingHeader(const CodeListing& listing, const std::string& indexNote) {
    std::string options = listing.wiring.invert ? "segments lit by a low bit (--invert)"
                                                : "segments lit by a high bit";
    options += ", " + mountingText(listing.view);
    if (listing.withPoint)
        options += ", point lit in every entry";
    std::vector<std::string> lines{std::string(contentText(listing.kind)) + ",",
                                   "for the wiring " + wiringText(listing.wiring.masks) + ";",
                                   options + "."};
    const std::uint8_t shared = sharedBits(listing.wiring.masks);
    for (int k = 0; k < 8; ++k) {
        if ((shared >> k) & 1)
            lines.push_back(portBitName(k) + " drives " +
                            segmentList(segmentsOnBit(listing.wiring.masks, k)) +
                            " together, so an entry that lights one of them lights them all.");
    }
    if (!indexNote.empty())
        lines.push_back(indexNote);
    return lines;
}
