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
    {"arduino", OutputFormat::Arduino, "a C array in flash for avr-gcc (PROGMEM)"},
    {"python", OutputFormat::Python, "a module for CPython and MicroPython"},
    {"rust", OutputFormat::Rust, "a constant array, usable under no_std"},
    {"verilog", OutputFormat::Verilog, "a Verilog-2001 decoder module"},
    {"vhdl", OutputFormat::Vhdl, "a VHDL-93 decoder entity"},
    {"asm", OutputFormat::Asm, "a label and .byte lines for any GNU assembler"},
    {"json", OutputFormat::Json, "the wiring, the options and every entry"},
};

// The formats' names and summaries as lines of help, indented to sit under "--format FORMAT".
std::string listingFormatHelp();

// The name of the listing's array, module or entity: segment_codes, segment_font or segment_text.
std::string_view arrayName(ListingKind kind);

// The glyph quoted as C writes a character (font) or a string (text), so that a space, a quote
// or a backslash reads unambiguously in a comment or a column; the table's names stand as they are.
std::string entryLabel(const CodeListing& listing, const ListingEntry& entry);

// The format a name stands for; an unknown name throws UsageError listing the known ones.
OutputFormat listingFormatNamed(std::string_view name);

// The listing as text in the format; a format not handled here throws UsageError.
std::string formatListing(const CodeListing& listing, OutputFormat format);
