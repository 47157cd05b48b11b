#include "code_listing.h"

#include "byte_text.h"
#include "glyph_font.h"
#include "input_error.h"
#include "message_text.h"
#include "number_grammar.h"
#include "wiring_text.h"

#include <algorithm>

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
    const std::optional<SegmentSet> form =
        character.valid ? characterForm(character.codePoint) : std::nullopt;
    if (!form) {
        throw InputError(characterText(bytes, character) +
                         " has no glyph in the font (see 'segcode help font')");
    }
    return *form;
}

struct TextDigit {
    std::string glyph;
    SegmentSet segments;
    // The point is lit by a '.' of the text.
    bool dotted = false;
};

// A text read into its digits, and for each ':' how many digits stand before it.
struct TextParts {
    std::vector<TextDigit> digits;
    std::vector<std::size_t> colons;
};

TextParts textParts(std::string_view text, bool hasColonDigits) {
    TextParts parts;
    std::vector<TextDigit>& digits = parts.digits;
    bool pointFree = false;
    while (!text.empty()) {
        const TextCharacter character = firstCharacter(text);
        const std::string_view bytes = text.substr(0, character.size);
        text.remove_prefix(character.size);
        if (bytes == ":") {
            if (!hasColonDigits)
                throw ColonError(ColonFault::NoColonDigits, 0, 0);
            parts.colons.push_back(digits.size());
            pointFree = false;
        } else if (bytes == "." && pointFree) {
            digits.back().glyph += '.';
            digits.back().segments |= PointSegment;
            digits.back().dotted = true;
            pointFree = false;
        } else if (bytes == ".") {
            digits.push_back({".", PointSegment, true});
        } else {
            digits.push_back({std::string(bytes), drawnSegments(bytes, character)});
            pointFree = true;
        }
    }
    return parts;
}

// Lights the colon digits' points for a ':' that follows the digit after, from 1 on the left, and
// puts the ':' in that digit's glyph.
void showColon(std::vector<TextDigit>& digits, std::size_t after, const ColonDigits& colon) {
    if (std::find(colon.begin(), colon.end(), after) == colon.end())
        throw ColonError(ColonFault::AfterOtherDigit, after, digits.size());
    for (const std::size_t digit : colon) {
        if (digit == 0 || digit > digits.size())
            throw ColonError(ColonFault::DigitOffDisplay, digit, digits.size());
        if (digits[digit - 1].dotted)
            throw ColonError(ColonFault::PointShared, digit, digits.size());
        digits[digit - 1].segments |= PointSegment;
    }
    std::string& glyph = digits[after - 1].glyph;
    glyph = glyph == BlankName ? ":" : glyph + ':';
}

std::string colonMessage(ColonFault fault, std::size_t digit, std::size_t digitCount) {
    const std::string number = std::to_string(digit);
    switch (fault) {
    case ColonFault::NoColonDigits:
        return "':' takes no digit of its own and needs the digits whose points light the colon";
    case ColonFault::AfterOtherDigit:
        if (digit == 0)
            return "the colon falls before digit 1, where no digit's point can light it";
        return "the colon falls after digit " + number + ", whose point does not light it";
    case ColonFault::DigitOffDisplay:
        return "the colon is on digit " + number + ", and the text takes " +
               std::to_string(digitCount) + " digits";
    case ColonFault::PointShared:
        return "the point of digit " + number +
               " is both a '.' and the colon; on such a module the two are one LED";
    }
    return {};
}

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

ColonError::ColonError(ColonFault fault, std::size_t digit, std::size_t digitCount)
    : InputError(colonMessage(fault, digit, digitCount)), fault(fault), digit(digit),
      digitCount(digitCount) {}

std::string colonDigitNames(const ColonDigits& colon) {
    std::vector<std::string> numbers;
    for (const std::size_t digit : colon)
        numbers.push_back(std::to_string(digit));
    return std::string(colon.size() == 1 ? "digit " : "digits ") +
           spokenList({numbers.begin(), numbers.end()});
}

ColonDigits readColonDigits(std::string_view text) {
    ColonDigits colon;
    for (std::string_view rest = text;;) {
        const std::size_t comma = rest.find(',');
        const StrictByteReading digit = strictByte(rest.substr(0, comma));
        if (digit.fault != ByteFault::None || digit.value == 0 || colon.size() == 2) {
            throw InputError(quoted(text) +
                             " is not one or two digits from 1 to 255, such as 2 or 2,3");
        }
        if (std::find(colon.begin(), colon.end(), digit.value) != colon.end())
            throw InputError("digit " + std::to_string(digit.value) + " is given twice");
        colon.push_back(digit.value);
        if (comma == std::string_view::npos)
            return colon;
        rest.remove_prefix(comma + 1);
    }
}

CodeListing textListing(std::string_view text, std::optional<std::size_t> digits,
                        const PortWiring& wiring, DisplayView view, const ColonDigits& colon) {
    const TextParts parts = textParts(text, !colon.empty());
    const std::size_t shown = parts.digits.size();
    if (digits && shown > *digits) {
        throw InputError("the text needs " + std::to_string(shown) + " digits; --digits gives " +
                         std::to_string(*digits));
    }
    if (shown == 0 && !digits)
        throw InputError("the text shows no digit; give at least one character");
    const std::size_t blanks = digits ? *digits - shown : 0;
    std::vector<TextDigit> aligned(blanks, TextDigit{std::string(BlankName), 0});
    aligned.insert(aligned.end(), parts.digits.begin(), parts.digits.end());
    for (const std::size_t before : parts.colons)
        showColon(aligned, blanks + before, colon);

    CodeListing listing = emptyListing(ListingKind::Text, wiring, view);
    listing.colon = colon;
    for (const TextDigit& digit : aligned)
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
    if (!listing.colon.empty())
        options += ", " + colonText(listing.colon);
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
