// Writes a CodeListing out in segcode's own formats: a C array, one value per line in hexadecimal,
// decimal or binary, or comma-separated values. The format names a user types are one table, so a
// new format is one more line there and one more case in the dispatcher.
#pragma once

#include "code_listing.h"

#include <string>
#include <string_view>

struct ListingFormatName {
    std::string_view name;
    OutputFormat format;
};

// The names --format takes for a listing, in the order help and error messages list them.
inline constexpr ListingFormatName ListingFormatNames[] = {
    {"c", OutputFormat::C},
    {"hex", OutputFormat::Hex},
    {"dec", OutputFormat::Dec},
    {"bin", OutputFormat::Bin},
    {"csv", OutputFormat::Csv},
    {"arduino", OutputFormat::Arduino},
    {"python", OutputFormat::Python},
    {"rust", OutputFormat::Rust},
    {"verilog", OutputFormat::Verilog},
    {"vhdl", OutputFormat::Vhdl},
    {"asm", OutputFormat::Asm},
    {"json", OutputFormat::Json},
};

// The format a name stands for; an unknown name throws UsageError listing the known ones.
OutputFormat listingFormatNamed(std::string_view name);

// The listing as text in the format; a format not handled here throws UsageError.
std::string formatListing(const CodeListing& listing, OutputFormat format);
