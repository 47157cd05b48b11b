// Writes a wiring out for a person or a program: a table with warnings, the eight masks, the
// "order:" string, or the settings file's exact bytes (which only settings/ knows). Reading those
// forms back is command_line.h's business; finding the wiring by asking is discover.h's.
#pragma once

#include "segment_codec.h"

#include <string>
#include <string_view>

enum class WiringFormat { Text, Masks, Order, Sav, Json };

struct WiringFormatName {
    std::string_view name;
    WiringFormat format;
    // What the format prints, for the commands' help.
    std::string_view summary;
};

// The names --format takes for wiring and discover, in the order help and error messages list them.
inline constexpr WiringFormatName WiringFormatNames[] = {
    {"text", WiringFormat::Text,
     "a table of segment, port bits and mask, then warnings (the default)"},
    {"masks", WiringFormat::Masks, "the eight masks of a to h, 16,64,1,8,2,32,128,4"},
    {"order", WiringFormat::Order, "the segment of each of Q0 to Q7, order:cehdafbg"},
    {"sav", WiringFormat::Sav, "the exact bytes of the window's settings file"},
    {"json", WiringFormat::Json, "masks, order, Invert choice and warnings as JSON"},
};

// The format a name stands for; an unknown name throws UsageError listing the known ones.
WiringFormat wiringFormatNamed(std::string_view name);

// The formats' names and summaries as lines of help, indented to sit under "--format FORMAT".
std::string wiringFormatHelp();

// One line per fault a person may not have meant: a port bit that drives several segments or
// none, a segment with no port bit or with several. Empty for a wiring of eight distinct bits.
std::string wiringWarnings(const SegmentMaskTable& masks);

// "order:" and the segment letter driven by each of Q0 to Q7, '-' for a bit that drives none.
// A segment with several bits, or a bit shared by several segments, cannot be written so and
// throws UsageError saying which.
std::string wiringOrder(const SegmentMaskTable& masks);

// The wiring in the format; the settings file's bytes carry the Invert choice too.
std::string wiringReport(const PortWiring& wiring, WiringFormat format);
