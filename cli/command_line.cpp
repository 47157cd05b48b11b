#include "command_line.h"

#include "number_grammar.h"
#include "usage_error.h"

#include <array>

namespace {

struct CommandName {
    std::string_view name;
    Command command;
};

constexpr std::array<CommandName, 4> CommandNames{{
    {"table", Command::Table},
    {"encode", Command::Encode},
    {"decode", Command::Decode},
    {"help", Command::Help},
}};

struct FormatName {
    std::string_view name;
    TableFormat format;
};

constexpr std::array<FormatName, 5> FormatNames{{
    {"c", TableFormat::C},
    {"hex", TableFormat::Hex},
    {"dec", TableFormat::Dec},
    {"bin", TableFormat::Bin},
    {"csv", TableFormat::Csv},
}};

std::optional<Command> commandNamed(std::string_view name) {
    for (const CommandName& entry : CommandNames) {
        if (entry.name == name)
            return entry.command;
    }
    return std::nullopt;
}

TableFormat formatNamed(std::string_view name) {
    for (const FormatName& entry : FormatNames) {
        if (entry.name == name)
            return entry.format;
    }
    throw UsageError("unknown format '" + std::string(name) +
                     "'; the formats are c, hex, dec, bin and csv");
}

bool isHelpOption(std::string_view arg) {
    return arg == "-h" || arg == "--help";
}

bool isOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<std::uint8_t> maskValue(std::string_view text) {
    if (text.size() == 2 && (text[0] == 'Q' || text[0] == 'q') && text[1] >= '0' && text[1] <= '7')
        return static_cast<std::uint8_t>(1u << (text[1] - '0'));
    const StrictByteReading byte = StrictByte(text);
    if (byte.fault != ByteFault::None)
        return std::nullopt;
    return byte.value;
}

// True when arg is the option name alone or followed by "=value".
bool isOptionWithValue(std::string_view arg, std::string_view name) {
    return arg.substr(0, name.size()) == name &&
           (arg.size() == name.size() || arg[name.size()] == '=');
}

// The value of the option at args[index], given after "=" or as the next argument; index then
// moves onto that argument.
std::string optionValue(const std::vector<std::string>& args, std::size_t& index,
                        std::string_view name) {
    const std::string& arg = args[index];
    if (arg.size() > name.size())
        return arg.substr(name.size() + 1);
    if (index + 1 >= args.size())
        throw UsageError("option '" + std::string(name) + "' needs a value");
    return args[++index];
}

CommandLine helpRequest(const std::vector<std::string>& args) {
    CommandLine line;
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (isOption(arg))
            continue;
        const std::optional<Command> command = commandNamed(arg);
        if (command && *command != Command::Help)
            line.helpTopic = command;
        if (command)
            break;
    }
    return line;
}

void takeOperands(CommandLine& line, const std::vector<std::string>& operands) {
    if (line.command == Command::Help) {
        if (operands.size() > 1)
            throw UsageError("unexpected argument '" + operands[1] + "'");
        if (operands.empty())
            return;
        const std::optional<Command> topic = commandNamed(operands[0]);
        if (!topic) {
            throw UsageError("no help for '" + operands[0] +
                             "'; the commands are table, encode and decode");
        }
        if (*topic != Command::Help)
            line.helpTopic = topic;
        return;
    }
    const bool takesOperand = line.command == Command::Encode || line.command == Command::Decode;
    const std::size_t wanted = takesOperand ? 1 : 0;
    if (operands.size() < wanted) {
        throw UsageError(line.command == Command::Encode
                             ? "encode needs the segments to light, e.g. 'segcode encode abdeg'"
                             : "decode needs a byte, e.g. 'segcode decode 0xDA'");
    }
    if (operands.size() > wanted)
        throw UsageError("unexpected argument '" + operands[wanted] + "'");
    if (takesOperand)
        line.operand = operands[0];
}

} // namespace

std::uint8_t parseByteValue(std::string_view text) {
    const StrictByteReading byte = StrictByte(text);
    if (byte.fault == ByteFault::Malformed) {
        throw UsageError("'" + std::string(text) +
                         "' is not a byte; give it in decimal, in hexadecimal after 0x or $, or "
                         "in binary after 0b");
    }
    if (byte.fault == ByteFault::OutOfRange)
        throw UsageError("'" + std::string(text) + "' is out of range; a byte is 0 to 255");
    return byte.value;
}

SegmentMaskTable parseWiring(std::string_view text) {
    SegmentMaskTable masks{};
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view field = trimmed(text.substr(0, comma));
        if (count < masks.size()) {
            const std::optional<std::uint8_t> mask = maskValue(field);
            if (!mask) {
                throw UsageError("--wiring: '" + std::string(field) + "' for segment " +
                                 static_cast<char>('a' + count) +
                                 " is not a mask; give 0 to 255 or Q0 to Q7");
            }
            masks[count] = *mask;
        }
        ++count;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (count != masks.size()) {
        throw UsageError("--wiring needs eight masks for a to h separated by commas, e.g. "
                         "16,64,1,8,2,32,128,4; got " +
                         std::to_string(count));
    }
    return masks;
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (isHelpOption(arg))
            return helpRequest(args);
    }

    CommandLine line;
    std::optional<Command> command;
    std::vector<std::string> operands;
    bool versionAsked = false;
    // The last option given that only the table command takes, for the fault message.
    std::string tableOption;
    bool optionsEnded = false;
    for (std::size_t index = 0; index < args.size(); ++index) {
        const std::string& arg = args[index];
        if (optionsEnded || !isOption(arg)) {
            if (!command) {
                command = commandNamed(arg);
                if (!command)
                    throw UsageError("unknown command '" + arg +
                                     "'; the commands are table, encode, decode and help");
            } else {
                operands.push_back(arg);
            }
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--version") {
            versionAsked = true;
        } else if (arg == "--invert" || arg == "--no-invert") {
            line.invert = arg == "--invert";
        } else if (isOptionWithValue(arg, "--sav")) {
            line.savPath = optionValue(args, index, "--sav");
            if (line.savPath->empty())
                throw UsageError("option '--sav' needs a file name");
        } else if (isOptionWithValue(arg, "--wiring")) {
            line.wiring = parseWiring(optionValue(args, index, "--wiring"));
        } else if (isOptionWithValue(arg, "--format")) {
            line.format = formatNamed(optionValue(args, index, "--format"));
            tableOption = "--format";
        } else if (arg == "--dp") {
            line.withPoint = true;
            tableOption = "--dp";
        } else {
            throw UsageError("unknown option '" + arg + "' (see 'segcode --help')");
        }
    }

    if (versionAsked) {
        line.command = Command::Version;
        return line;
    }
    if (!command)
        throw UsageError("no command given; try 'segcode --help'");
    line.command = *command;
    if (line.savPath && line.wiring)
        throw UsageError("--sav and --wiring cannot be used together");
    if (!tableOption.empty() && line.command != Command::Table)
        throw UsageError("option '" + tableOption + "' belongs to the table command only");
    takeOperands(line, operands);
    return line;
}
