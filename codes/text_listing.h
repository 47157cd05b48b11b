// A text made into one listing entry per display digit: the characters drawn by the font, the
// points its '.'s light, and a clock module's colon on the points of the digits it is wired to.
// The listing itself and how it is written out are code_listing.h's and formats.h's.
#pragma once

#include "code_listing.h"
#include "colon_digits.h"

#include <cstddef>
#include <optional>
#include <string_view>

// One entry per digit of the display, left to right as the viewer reads them. A '.' right after a
// character lights that digit's point; any other '.' is a blank digit with its point lit. With
// digits, the text is right-aligned on that many digits, blank ones on the left. A ':' takes no
// digit: once the text is aligned, it must follow one of the colon digits, and it lights the
// points of them all; a '.' after it is a blank digit of its own. A character the font cannot
// draw, a text longer than digits, or a text of no digit at all throws InputError; a ':' that
// cannot be shown throws ColonError.
CodeListing textListing(std::string_view text, std::optional<std::size_t> digits,
                        const PortWiring& wiring, DisplayView view, const ColonDigits& colon = {});
