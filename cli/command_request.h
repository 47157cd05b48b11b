// What one segcode command line asks for, as command_line.h reads it, and the shape of the table
// of commands (commands.h) that says what each command takes and how it is run. Only types live
// here, so that the table, the parser and the commands' runs can all name them.
#pragma once

#include "code_listing.h"
#include "display_view.h"
#include "firmware.h"
#include "formats.h"
#include "segment_code.h"
#include "wiring_report.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

enum class Command {
    Help,
    Version,
    Table,
    Font,
    Text,
    Encode,
    Decode,
    Wiring,
    Discover,
    Firmware,
    Ports,
};

// Which table of formats --format picks from.
enum class FormatChoice { None, Listing, Wiring, Firmware };

enum class OperandUse { None, Required, Optional };

struct CommandContext;

struct CommandRow {
    // What the user types; empty for the one command only an option asks for (--version).
    std::string_view name;
    Command command;
    OperandUse operand;
    // The message when the operand is missing.
    std::string_view missingOperand;
    FormatChoice formats;
    // The options that only some commands take, among them this one's (besides the options of
    // every command).
    std::array<std::string_view, 5> ownOptions;
    // The command's help, before and after the list of its formats.
    std::string_view help;
    std::string_view helpEnd;
    void (*run)(const CommandContext& context);
};

struct CommandLine {
    const CommandRow* command = nullptr;
    // For help: the command whose help is asked for; none asks for the overview.
    const CommandRow* helpTopic = nullptr;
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
    // The digits whose points light the colon, for text.
    ColonDigits colon;
    // The serial port of a board to show the byte on, and its speed when one is given.
    std::optional<std::string> serialPort;
    std::optional<unsigned> baud;
    // The board's pins for Q0 to Q7, and the format, for firmware.
    std::optional<FirmwarePins> pins;
    FirmwareFormat firmwareFormat = FirmwareFormat::Arduino;
    // The segment letters of encode, the byte of decode or the string of text, as given.
    std::string operand;
};

// Where discover reads its answers, and whether they come from a person at a terminal, who can be
// asked again.
struct SegcodeInput {
    std::istream& answers;
    bool fromTerminal;
};

// What a command's run has to work with: the line, the settings file beside segcode (empty when
// there is none), the answers, and where results and messages go.
struct CommandContext {
    const CommandLine& line;
    const std::string& besideSettingsPath;
    const SegcodeInput& in;
    std::ostream& out;
    std::ostream& err;
};
