// The formats a listing is written in, as one table: the name a person types, a line of help, the
// writer and the ending of a file that holds it. The formats meant for a person (one value a line
// in hexadecimal, decimal or binary, comma-separated values, text pictures) are written here;
// source for a toolchain, C among them, comes from exports.h. A new format is one more row. The
// lookup by name serves any table of named formats, the wiring's included; laying the names out
// as help is the front-end's.
#pragma once

#include "code_listing.h"
#include "input_error.h"
#include "message_text.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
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

// A row of a table of formats that a person picks by name.
template <typename Format, typename Writer> struct NamedFormat {
    std::string_view name;
    Format format;
    // What the format prints, for the commands' help.
    std::string_view summary;
    Writer write;
    // The ending of the name of a file that holds the format's text, for a front-end that saves
    // one; empty where none does.
    std::string_view extension = {};
};

using ListingWriter = std::string (*)(const CodeListing&);
using ListingFormatRow = NamedFormat<OutputFormat, ListingWriter>;

// The formats of a listing, in the order help and error messages list them.
std::span<const ListingFormatRow> listingFormats();

// The row of the format a name stands for; an unknown name throws InputError listing the names.
template <typename Row>
const Row& formatNamed(std::span<const Row> formats, std::string_view name) {
    std::vector<std::string_view> known;
    for (const Row& row : formats) {
        if (row.name == name)
            return row;
        known.push_back(row.name);
    }
    throw InputError("unknown format " + quoted(name) + "; the formats are " + spokenList(known));
}

// The row of a format.
template <typename Row, typename Format>
const Row& formatRow(std::span<const Row> formats, Format format) {
    return *std::find_if(formats.begin(), formats.end(),
                         [format](const Row& row) { return row.format == format; });
}

// The listing as text in the format.
std::string formatListing(const CodeListing& listing, OutputFormat format);
