// Writes a CodeListing out in segcode's own formats: a C array, one value per line in hexadecimal,
// decimal or binary, comma-separated values, or text pictures of the glyphs. The format names a
// user types are one table, so a new format is one more line there and one more case in the
// dispatcher.
#pragma once

#include "code_listing.h"

#include <string>
#include <string_view>

struct ListingFormatName {
    std::string_view name;
    OutputFormat format;
    // What the format prints, for the commands' help.
    std::string_view summary;
};

// The names --format takes for a listing, in the order help and error messages list them.
inline constexpr ListingFormatName ListingFormatNames[] = {
    {"c", OutputFormat::C, "a C array with a comment per entry (the default)"},
    {"hex", OutputFormat::Hex, "one line per entry, 0x3F"},
    {"dec", OutputFormat::Dec, "one line per entry, 63"},
    {"bin", OutputFormat::Bin, "one line per entry, 0b00111111"},
    {"csv", OutputFormat::Csv, "glyph,segments,dec,hex,bin with a header line"},
    {"picture", OutputFormat::Picture, "each glyph drawn as decode draws it, eight to a row"},
};

// The formats' names and summaries as lines of help, indented to sit under "--format FORMAT".
std::string listingFormatHelp();

// The format a name stands for; an unknown name throws UsageError listing the known ones.
OutputFormat listingFormatNamed(std::string_view name);

// The listing as text in the format; a format not handled here throws UsageError.
std::string formatListing(const CodeListing& listing, OutputFormat format);
