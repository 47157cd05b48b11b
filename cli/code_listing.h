// A list of port bytes ready to be written out: one entry per glyph of the table, character of the
// font or digit of a text, with the wiring and display options it was made for. The commands fill
// it; the formatters turn it into text for a person or for a toolchain.
#pragma once

#include "glyph_font.h"
#include "segment_code.h"

#include <cstdint>
#include <string>
#include <vector>

enum class OutputFormat {
    C,
    Hex,
    Dec,
    Bin,
    Csv,
    Picture,
    Arduino,
    Python,
    Rust,
    Verilog,
    Vhdl,
    Asm,
    Json,
};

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
    // The byte for the port, under the listing's wiring, polarity and display options.
    std::uint8_t code = 0;
};

struct CodeListing {
    ListingKind kind = ListingKind::Table;
    SegmentMaskTable masks = DefaultSegmentMask;
    bool invert = false;
    // The display is turned 180 degrees, or seen in a mirror; codes already allow for it.
    bool flip = false;
    bool mirror = false;
    // The point is lit in every entry (table --dp).
    bool withPoint = false;
    std::vector<ListingEntry> entries;
};
