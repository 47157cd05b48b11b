// Writes a code listing as source for the toolchains that put the bytes to use: an Arduino
// sketch, a Python module, Rust, Verilog and VHDL decoders, GNU assembler data and JSON. Each
// opens with a comment naming the wiring, the polarity and how the display is mounted, and gives
// every entry its glyph and segments where the language has comments. The wiring alone goes out
// as JSON too. Filling the listing, and the formats meant for a person, are left to the commands
// (code_listing.h, wiring_report.h).
#pragma once

#include "code_listing.h"
#include "segment_codec.h"

#include <string>

// The listing in one of Arduino, Python, Rust, Verilog, Vhdl, Asm or Json; any other format is a
// caller's mistake and throws std::invalid_argument.
std::string exportListing(const CodeListing& listing, OutputFormat format);

// The wiring as one JSON object: the masks of a to h, the order: string (null when the wiring has
// none), the wiring as text, the Invert choice and the warnings of wiring_report.h.
std::string wiringJson(const PortWiring& wiring);
