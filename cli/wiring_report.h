// Writes a wiring out for a person or a program in the format picked by name: a table with
// warnings, the eight masks, the "order:" string, the settings file's exact bytes or JSON. The
// texts themselves come from wiring_text.h, settings_file.h and exports.h; this unit holds the
// table of names and the person's table. Finding the wiring by asking is discover.h's business.
#pragma once

#include "formats.h"
#include "port_wiring.h"

#include <span>
#include <string>

enum class WiringFormat { Text, Masks, Order, Sav, Json };

// Writes the wiring; an order: asked of a wiring that has none throws InputError saying why.
using WiringWriter = std::string (*)(const PortWiring&);
using WiringFormatRow = NamedFormat<WiringFormat, WiringWriter>;

// The names --format takes for wiring and discover, in the order help and error messages list them.
std::span<const WiringFormatRow> wiringFormats();

// "warning: " and the fault's sentence, one line each.
std::string wiringWarnings(const SegmentMaskTable& masks);

// The wiring in the format; the settings file's bytes carry the Invert choice too.
std::string wiringReport(const PortWiring& wiring, WiringFormat format);
