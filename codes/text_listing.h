// A text made into one listing entry per display digit: the characters drawn by the font, the
// points its '.'s light, and a clock module's colon on the points of the digits it is wired to.
// The listing itself and how it is written out are code_listing.h's and formats.h's.
#pragma once

#include "code_listing.h"
#include "colon_digits.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The most digits a display may have, and so a text may need: no more than a byte counts, which
// keeps a mistyped width from asking for millions.
inline constexpr std::size_t MaxDisplayDigits = 255;

// The most characters a text may have; with a point and a colon after each character, a text of
// MaxDisplayDigits digits stays well within it.
inline constexpr std::size_t MaxTextLength = 1000;

// A display's width in digits, 1 to MaxDisplayDigits, written as the other numbers a person types
// (number_grammar.h, strict). Anything else throws InputError, worded without a front-end's name
// for the field.
std::size_t readDigitCount(std::string_view text);

// What keeps a text from being shown.
enum class TextFault {
    // A character the font cannot draw.
    NoGlyph,
    // The text needs more digits than the display was given.
    MoreDigitsThanGiven,
    // The text needs more digits than any display has.
    MoreDigitsThanAnyDisplay,
    // The text is longer than MaxTextLength characters.
    TooLong,
    // The text shows no digit and no width was given.
    NoDigit,
};

// The InputError of a text that cannot be shown. Its message says what is wrong in terms of the
// text alone; a front-end that has its own name for the display's width, or a place that lists
// the font, can word it from the fields.
class TextError : public InputError {
public:
    TextError(TextFault fault, std::string message, std::size_t needed = 0, std::size_t given = 0);

    TextFault fault;
    // For MoreDigitsThanGiven: the digits the text needs and the digits given.
    std::size_t needed;
    std::size_t given;
};

// The error's message in a front-end's terms: widthName is its name for the display's width, as
// in "the text needs 5 digits; --digits gives 4", and fontHint, after a character the font cannot
// draw, says where the font is shown.
std::string textFaultText(const TextError& error, std::string_view widthName,
                          std::string_view fontHint);

// One entry per digit of the display, left to right as the viewer reads them. A '.' right after a
// character lights that digit's point; any other '.' is a blank digit with its point lit. With
// digits, the text is right-aligned on that many digits, blank ones on the left. A ':' takes no
// digit: once the text is aligned, it must follow one of the colon digits, and it lights the
// points of them all; a '.' after it is a blank digit of its own. A character the font cannot
// draw, a text longer than digits, or a text of no digit at all throws InputError; a ':' that
// cannot be shown throws ColonError.
CodeListing textListing(std::string_view text, std::optional<std::size_t> digits,
                        const PortWiring& wiring, DisplayView view, const ColonDigits& colon = {});
