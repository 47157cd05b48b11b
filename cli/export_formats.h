// Writes a code listing as source for the toolchains that put the bytes to use: an Arduino
// sketch, a Python module, Rust, Verilog and VHDL decoders, GNU assembler data and JSON. Each
// opens with a comment naming the wiring, the polarity and how the display is mounted, and gives
// every entry its glyph and segments where the language has comments. Filling the listing, and
// the formats meant for a person, are left to the commands (code_listing.h).
#pragma once

#include "code_listing.h"

#include <string>

// The listing in one of Arduino, Python, Rust, Verilog, Vhdl, Asm or Json; any other format is a
// caller's mistake and throws std::invalid_argument.
std::string exportListing(const CodeListing& listing, OutputFormat format);
