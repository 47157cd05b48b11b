// A list of port bytes ready to be written out: one entry per glyph of the table, character of the
// font or digit of a text, with the wiring and view it was made for; the builders of the table and
// the font, and the name and keys every format gives a listing alike. Every byte comes from
// port_wiring.h, after turning the glyph the viewer should see into the display's own segments.
// A text's listing is text_listing.h's, the entries' labels listing_labels.h's, the opening
// comment listing_header.h's, and writing a listing out in a format formats.h's.
#pragma once

#include "colon_digits.h"
#include "display_view.h"
#include "port_wiring.h"
#include "segments.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the entries are, which names the array or module (segment_codes, segment_font,
// segment_text) and says how it is indexed: the table by position, the font by the character's
// code from 0x20 on, a text by digit from the left.
enum class ListingKind { Table, Font, Text };

struct ListingEntry {
    // What the entry shows, as a person reads it: "0", "blank", "A", "2." for a digit with its
    // point. A font entry holds its one character; formatters escape or name what their language
    // cannot carry in a comment or a string.
    std::string glyph;
    // The segments the viewer sees lit (bit i for segment i, bit 7 for the point h).
    SegmentSet segments = 0;
    // The byte for the port, under the listing's wiring, polarity and view.
    std::uint8_t code = 0;
};

// How a front-end names the choices a listing records, for its opening comment: its options or
// its fields, such as "--invert" or "Invert". A choice left unnamed is told in words alone.
struct ChoiceNames {
    std::string_view invert;
    std::string_view flip;
    std::string_view mirror;
    std::string_view colon;
};

struct CodeListing {
    ListingKind kind = ListingKind::Table;
    PortWiring wiring;
    // Codes already allow for a turned or mirrored display.
    DisplayView view;
    // The point is lit in every entry (table --dp).
    bool withPoint = false;
    // A text's colon digits, as given.
    ColonDigits colon;
    std::vector<ListingEntry> entries;
    // The names of the choices above in the front-end that asked for the listing.
    ChoiceNames choiceNames;
};

// An empty listing of the kind, for the builders to fill.
CodeListing emptyListing(ListingKind kind, const PortWiring& wiring, DisplayView view);

// Adds the entry of a glyph the viewer should see as seen, with the byte that lights it on the
// listing's display.
void addEntry(CodeListing& listing, std::string glyph, SegmentSet seen);

// One entry per glyph of GlyphFont in its order; withPoint lights h in every glyph.
CodeListing tableListing(const PortWiring& wiring, DisplayView view, bool withPoint);

// One entry per character from space to '~'; a character with no form is blank.
CodeListing fontListing(const PortWiring& wiring, DisplayView view);

// The byte for an index with no entry: the code of no segment through the listing's wiring and
// polarity, so that a display lit by a low bit goes dark too.
std::uint8_t blankCode(const CodeListing& listing);

// The name of the listing's array, module or entity: segment_codes, segment_font or segment_text.
std::string_view arrayName(ListingKind kind);

// The value an entry is found under: its position, or for the font its character's code.
unsigned entryKey(const CodeListing& listing, std::size_t position);
