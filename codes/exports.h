// Writes a code listing as source for the toolchains that put the bytes to use: a C array, an
// Arduino sketch, a Python module, Rust, Verilog and VHDL decoders, GNU assembler data and JSON.
// Each opens with the listing's header sentences (code_listing.h) in its comment marks and gives
// every entry its glyph and segments where the language has comments. The wiring alone goes out
// as JSON too. Picking a writer by name is left to formats.h.
#pragma once

#include "code_listing.h"
#include "port_wiring.h"

#include <string>

std::string cSource(const CodeListing& listing);
std::string arduinoSource(const CodeListing& listing);
std::string pythonSource(const CodeListing& listing);
std::string rustSource(const CodeListing& listing);
std::string verilogSource(const CodeListing& listing);
std::string vhdlSource(const CodeListing& listing);
std::string asmSource(const CodeListing& listing);
std::string jsonSource(const CodeListing& listing);

// The wiring as one JSON object: the masks of a to h, the order: string (null when the wiring has
// none), the wiring as text, the Invert choice and the sentences of its faults (wiring_text.h).
std::string wiringJson(const PortWiring& wiring);
