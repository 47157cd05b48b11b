// The table of port bytes for every character of the glyph font under one wiring and polarity,
// and its text in the five output formats. Choosing the wiring and writing the text out is the
// command's business.
#pragma once

#include "glyph_font.h"
#include "segment_code.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TableFormat { C, Hex, Dec, Bin, Csv };

struct CodeTableRow {
    const Glyph* glyph;
    SegmentSet segments;
    std::uint8_t code;
};

// One row per glyph in font order; withPoint lights h in every glyph.
std::vector<CodeTableRow> codeTable(const SegmentMaskTable& masks, bool invert, bool withPoint);

// The table as C source (an array with a comment per entry), as lines of glyph and value in
// hexadecimal, decimal or binary, or as comma-separated values with a header line.
std::string formatCodeTable(const SegmentMaskTable& masks, bool invert, bool withPoint,
                            TableFormat format);
