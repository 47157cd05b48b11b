// Reads segcode's arguments into what to do: the command, its operand, where the wiring comes
// from and the table options. It checks the arguments' form only; reading files and acting on
// the command are left to segcode_app.h. Every fault throws UsageError.
#pragma once

#include "code_listing.h"
#include "segment_code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Command { Help, Version, Table, Encode, Decode };

struct CommandLine {
    Command command = Command::Help;
    // For Help: the command whose help is asked for; none asks for the overview.
    std::optional<Command> helpTopic;
    std::optional<std::string> savPath;
    std::optional<SegmentMaskTable> wiring;
    // Set by --invert or --no-invert, whichever comes last.
    std::optional<bool> invert;
    OutputFormat format = OutputFormat::C;
    bool withPoint = false;
    // The segment letters of encode or the byte of decode, as given.
    std::string operand;
};

// The arguments after the program's name. Options may stand before or after the command; "--"
// makes every later argument an operand. "-h" or "--help" anywhere asks for help and outweighs
// every other argument.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// A byte in decimal, in hexadecimal after "0x" or "$", or in binary after "0b", 0 to 255.
std::uint8_t parseByteValue(std::string_view text);

// Eight masks for a to h separated by commas, each a byte as parseByteValue reads it or a port
// bit named "Q0" to "Q7".
SegmentMaskTable parseWiring(std::string_view text);
