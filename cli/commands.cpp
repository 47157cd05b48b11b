#include "commands.h"

#include "board_commands.h"
#include "command_runs.h"
#include "help_texts.h"
#include "message_text.h"

#include <vector>

namespace {

constexpr CommandRow Commands[] = {
    {"table",
     Command::Table,
     OperandUse::None,
     "",
     FormatChoice::Listing,
     {"--format", "--dp"},
     TableHelp,
     TableHelpEnd,
     runTable},
    {"font",
     Command::Font,
     OperandUse::None,
     "",
     FormatChoice::Listing,
     {"--format"},
     FontHelp,
     FontHelpEnd,
     runFont},
    {"text",
     Command::Text,
     OperandUse::Required,
     "text needs the text to show, e.g. 'segcode text 12.5'",
     FormatChoice::Listing,
     {"--format", "--digits", "--colon", "--serial", "--baud"},
     TextHelp,
     TextHelpEnd,
     runText},
    {"encode",
     Command::Encode,
     OperandUse::Required,
     "encode needs the segments to light, e.g. 'segcode encode abdeg'",
     FormatChoice::None,
     {"--serial", "--baud"},
     EncodeHelp,
     "",
     runEncode},
    {"decode",
     Command::Decode,
     OperandUse::Required,
     "decode needs a byte, e.g. 'segcode decode 0xDA'",
     FormatChoice::None,
     {"--serial", "--baud"},
     DecodeHelp,
     "",
     runDecode},
    {"wiring",
     Command::Wiring,
     OperandUse::None,
     "",
     FormatChoice::Wiring,
     {"--format"},
     WiringHelp,
     WiringHelpEnd,
     runWiring},
    {"discover",
     Command::Discover,
     OperandUse::None,
     "",
     FormatChoice::Wiring,
     {"--format", "--serial", "--baud"},
     DiscoverHelp,
     DiscoverHelpEnd,
     runDiscover},
    {"firmware",
     Command::Firmware,
     OperandUse::None,
     "",
     FormatChoice::Firmware,
     {"--format", "--pins", "--baud"},
     FirmwareHelp,
     FirmwareHelpEnd,
     runFirmware},
    {"ports",
     Command::Ports,
     OperandUse::None,
     "",
     FormatChoice::None,
     {},
     PortsHelp,
     "",
     runPorts},
    {"help", Command::Help, OperandUse::Optional, "", FormatChoice::None, {}, "", "", runHelp},
    {"", Command::Version, OperandUse::None, "", FormatChoice::None, {}, "", "", runVersion},
};

} // namespace

std::span<const CommandRow> commands() {
    return Commands;
}

const CommandRow* commandNamed(std::string_view name) {
    for (const CommandRow& row : Commands) {
        if (!row.name.empty() && row.name == name)
            return &row;
    }
    return nullptr;
}

const CommandRow& commandRow(Command command) {
    for (const CommandRow& row : Commands) {
        if (row.command == command)
            return row;
    }
    return Commands[0];
}

std::string commandList(bool withHelp) {
    std::vector<std::string_view> names;
    for (const CommandRow& row : Commands) {
        if (!row.name.empty() && (row.command != Command::Help || withHelp))
            names.push_back(row.name);
    }
    return spokenList(names);
}
