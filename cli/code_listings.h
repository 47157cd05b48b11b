// Fills a CodeListing for each command that prints one byte per glyph: the table's 22 glyphs, the
// whole character font, and the digits of a text. Every byte comes from segment_codec.h, so through
// the model's own operations, after turning the glyph the viewer should see into the display's own
// segments. Writing the listing out is left to listing_format.h.
#pragma once

#include "code_listing.h"
#include "segment_codec.h"

#include <cstddef>
#include <optional>
#include <string_view>

// One entry per glyph of GlyphFont in its order; withPoint lights h in every glyph.
CodeListing tableListing(const PortWiring& wiring, DisplayView view, bool withPoint);

// One entry per character from space to '~'; a character with no form is blank.
CodeListing fontListing(const PortWiring& wiring, DisplayView view);

// One entry per digit of the display, left to right as the viewer reads them. A '.' right after a
// character lights that digit's point; any other '.' is a blank digit with its point lit. With
// digits, the text is right-aligned on that many digits, blank ones on the left. A character the
// font cannot draw, a text longer than digits, or a text of no digit at all throws UsageError.
CodeListing textListing(std::string_view text, std::optional<std::size_t> digits,
                        const PortWiring& wiring, DisplayView view);
