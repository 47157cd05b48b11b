// Reads segcode's arguments into what to do: the command, its operand, where the wiring comes
// from, how the display is seen, and the options of the commands that print. It checks the
// arguments' form only; reading files and acting on the command are left to segcode_app.h. Every
// fault throws UsageError.
#pragma once

#include "code_listing.h"
#include "segment_code.h"
#include "segment_codec.h"
#include "wiring_report.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Command { Help, Version, Table, Font, Text, Encode, Decode, Wiring, Discover };

struct CommandLine {
    Command command = Command::Help;
    // For Help: the command whose help is asked for; none asks for the overview.
    std::optional<Command> helpTopic;
    std::optional<std::string> savPath;
    std::optional<SegmentMaskTable> wiring;
    // Set by --invert or --no-invert, whichever comes last.
    std::optional<bool> invert;
    DisplayView view;
    // --format for the commands that print a listing, and for wiring and discover.
    OutputFormat format = OutputFormat::C;
    WiringFormat wiringFormat = WiringFormat::Text;
    bool withPoint = false;
    // The display's width in digits for text.
    std::optional<std::size_t> digits;
    // The segment letters of encode, the byte of decode or the string of text, as given.
    std::string operand;
};

// The arguments after the program's name. Options may stand before or after the command; "--"
// makes every later argument an operand. "-h" or "--help" anywhere asks for help and outweighs
// every other argument.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// A byte, 0 to 255, in the settings file's number forms or in binary after "0b"; number_grammar.h
// reads it in strict mode.
std::uint8_t parseByteValue(std::string_view text);

// Eight masks for a to h separated by commas, each a byte as parseByteValue reads it or a port
// bit named "Q0" to "Q7"; or "order:" and what parseWiringOrder reads.
SegmentMaskTable parseWiring(std::string_view text);

// The text after "order:": eight characters, the segment letter that Q0, then Q1, ..., Q7 drives,
// in either case, or '-' for a bit that drives none. A letter may stand once at most; a segment
// that does not stand gets mask 0.
SegmentMaskTable parseWiringOrder(std::string_view letters);
