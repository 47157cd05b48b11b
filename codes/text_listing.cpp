#include "text_listing.h"

#include "byte_text.h"
#include "glyph_font.h"
#include "message_text.h"
#include "number_grammar.h"

#include <algorithm>

namespace {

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
    if (!form)
        throw TextError(TextFault::NoGlyph,
                        characterText(bytes, character) + " has no glyph in the font");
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

// A text that needs more digits than any display has, told as soon as its digits pass the limit.
TextError tooManyDigits() {
    return TextError(TextFault::MoreDigitsThanAnyDisplay,
                     "the text needs more than " + std::to_string(MaxDisplayDigits) +
                         " digits, the most a display may have");
}

TextParts textParts(std::string_view text, bool hasColonDigits) {
    if (longerThan(text, MaxTextLength)) {
        throw TextError(TextFault::TooLong,
                        "the text is longer than " + std::to_string(MaxTextLength) + " characters");
    }
    TextParts parts;
    std::vector<TextDigit>& digits = parts.digits;
    bool pointFree = false;
    while (!text.empty()) {
        if (digits.size() > MaxDisplayDigits)
            throw tooManyDigits();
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
} // namespace

TextError::TextError(TextFault fault, std::string message, std::size_t needed, std::size_t given)
    : InputError(message), fault(fault), needed(needed), given(given) {}

std::string textFaultText(const TextError& error, std::string_view widthName,
                          std::string_view fontHint) {
    switch (error.fault) {
    case TextFault::NoGlyph:
        return std::string(error.what()) + " (" + std::string(fontHint) + ")";
    case TextFault::MoreDigitsThanGiven:
        return "the text needs " + std::to_string(error.needed) + " digits; " +
               std::string(widthName) + " gives " + std::to_string(error.given);
    case TextFault::MoreDigitsThanAnyDisplay:
    case TextFault::TooLong:
    case TextFault::NoDigit:
        break;
    }
    return error.what();
}

std::size_t readDigitCount(std::string_view text) {
    const StrictByteReading count = strictByte(text);
    if (count.fault != ByteFault::None || count.value == 0) {
        throw InputError(quoted(text) + " is not a number of digits from 1 to " +
                         std::to_string(MaxDisplayDigits));
    }
    return count.value;
}

CodeListing textListing(std::string_view text, std::optional<std::size_t> digits,
                        const PortWiring& wiring, DisplayView view, const ColonDigits& colon) {
    const TextParts parts = textParts(text, !colon.empty());
    const std::size_t shown = parts.digits.size();
    if (shown > MaxDisplayDigits)
        throw tooManyDigits();
    if (digits && shown > *digits) {
        throw TextError(TextFault::MoreDigitsThanGiven,
                        "the text needs " + std::to_string(shown) +
                            " digits, and the display has " + std::to_string(*digits),
                        shown, *digits);
    }
    if (shown == 0 && !digits)
        throw TextError(TextFault::NoDigit, "the text shows no digit; give at least one character");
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
