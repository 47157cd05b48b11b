#include "command_line.h"

#include "listing_format.h"
#include "number_grammar.h"
#include "spoken_list.h"
#include "usage_error.h"

#include <array>
#include <bit>
#include <cctype>

namespace {

struct CommandName {
    std::string_view name;
    Command command;
};

constexpr std::array<CommandName, 8> CommandNames{{
    {"table", Command::Table},
    {"font", Command::Font},
    {"text", Command::Text},
    {"encode", Command::Encode},
    {"decode", Command::Decode},
    {"wiring", Command::Wiring},
    {"discover", Command::Discover},
    {"help", Command::Help},
}};

std::optional<Command> commandNamed(std::string_view name) {
    for (const CommandName& entry : CommandNames) {
        if (entry.name == name)
            return entry.command;
    }
    return std::nullopt;
}

// The command names for a message, "table, encode and decode", with help at the end when asked.
std::string commandList(bool withHelp) {
    std::vector<std::string_view> names;
    for (const CommandName& entry : CommandNames) {
        if (entry.command != Command::Help || withHelp)
            names.push_back(entry.name);
    }
    return spokenList(names);
}

// Which commands an option applies to: bit n for the command of value n; 0 for every command.
using CommandSet = unsigned;

constexpr CommandSet commandBit(Command command) {
    return 1u << static_cast<unsigned>(command);
}

constexpr CommandSet EveryCommand = 0;
constexpr CommandSet ListingCommands =
    commandBit(Command::Table) | commandBit(Command::Font) | commandBit(Command::Text);
constexpr CommandSet WiringCommands = commandBit(Command::Wiring) | commandBit(Command::Discover);

struct OptionRule;

// A display's width in digits, in the grammar of the other numbers on the command line: at least
// one digit, and no more than a byte counts, which keeps a mistyped width from asking for millions.
std::size_t digitCount(std::string_view text) {
    const StrictByteReading count = StrictByte(text);
    if (count.fault != ByteFault::None || count.value == 0)
        throw UsageError("--digits: '" + std::string(text) +
                         "' is not a number of digits from 1 to 255");
    return count.value;
}

// The line being read, with what can only be checked once the whole line is known.
struct ParsedLine {
    CommandLine line;
    bool versionAsked = false;
    std::optional<std::string> formatName;
    // The last option given that only some commands take.
    const OptionRule* restrictedOption = nullptr;
};

struct OptionRule {
    std::string_view name;
    bool takesValue;
    CommandSet commands;
    void (*apply)(ParsedLine& parsed, const std::string& value);
};

// Every option but -h and --help, which outweigh the rest of the line and are looked for first.
constexpr OptionRule OptionRules[] = {
    {"--version", false, EveryCommand,
     [](ParsedLine& parsed, const std::string&) { parsed.versionAsked = true; }},
    {"--invert", false, EveryCommand,
     [](ParsedLine& parsed, const std::string&) { parsed.line.invert = true; }},
    {"--no-invert", false, EveryCommand,
     [](ParsedLine& parsed, const std::string&) { parsed.line.invert = false; }},
    {"--sav", true, EveryCommand,
     [](ParsedLine& parsed, const std::string& value) {
         if (value.empty())
             throw UsageError("option '--sav' needs a file name");
         parsed.line.savPath = value;
     }},
    {"--wiring", true, EveryCommand,
     [](ParsedLine& parsed, const std::string& value) { parsed.line.wiring = parseWiring(value); }},
    {"--flip", false, EveryCommand,
     [](ParsedLine& parsed, const std::string&) { parsed.line.view.flip = true; }},
    {"--mirror", false, EveryCommand,
     [](ParsedLine& parsed, const std::string&) { parsed.line.view.mirror = true; }},
    {"--format", true, ListingCommands | WiringCommands,
     [](ParsedLine& parsed, const std::string& value) { parsed.formatName = value; }},
    {"--dp", false, commandBit(Command::Table),
     [](ParsedLine& parsed, const std::string&) { parsed.line.withPoint = true; }},
    {"--digits", true, commandBit(Command::Text),
     [](ParsedLine& parsed, const std::string& value) { parsed.line.digits = digitCount(value); }},
};

bool belongsTo(const OptionRule& rule, Command command) {
    return rule.commands == EveryCommand || (rule.commands & commandBit(command)) != 0;
}

// "the table command only", or "the table, font and text commands".
std::string ownersText(CommandSet commands) {
    std::vector<std::string_view> names;
    for (const CommandName& entry : CommandNames) {
        if (commands & commandBit(entry.command))
            names.push_back(entry.name);
    }
    if (names.size() == 1)
        return "the " + std::string(names[0]) + " command only";
    return "the " + spokenList(names) + " commands";
}

// Applies the option at args[index]. Its value follows "=" or is the next argument, and index then
// moves onto that argument.
void applyOption(ParsedLine& parsed, const std::vector<std::string>& args, std::size_t& index) {
    const std::string& arg = args[index];
    for (const OptionRule& rule : OptionRules) {
        if (arg.compare(0, rule.name.size(), rule.name) != 0)
            continue;
        std::string value;
        if (arg.size() == rule.name.size()) {
            if (rule.takesValue) {
                if (index + 1 >= args.size())
                    throw UsageError("option '" + std::string(rule.name) + "' needs a value");
                value = args[++index];
            }
        } else if (rule.takesValue && arg[rule.name.size()] == '=') {
            value = arg.substr(rule.name.size() + 1);
        } else {
            continue;
        }
        rule.apply(parsed, value);
        if (rule.commands != EveryCommand)
            parsed.restrictedOption = &rule;
        return;
    }
    throw UsageError("unknown option '" + arg + "' (see 'segcode --help')");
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
            throw UsageError("no help for '" + operands[0] + "'; the commands are " +
                             commandList(false));
        }
        if (*topic != Command::Help)
            line.helpTopic = topic;
        return;
    }
    const bool takesOperand = line.command == Command::Encode || line.command == Command::Decode ||
                              line.command == Command::Text;
    const std::size_t wanted = takesOperand ? 1 : 0;
    if (operands.size() < wanted) {
        switch (line.command) {
        case Command::Encode:
            throw UsageError("encode needs the segments to light, e.g. 'segcode encode abdeg'");
        case Command::Text:
            throw UsageError("text needs the text to show, e.g. 'segcode text 12.5'");
        default:
            throw UsageError("decode needs a byte, e.g. 'segcode decode 0xDA'");
        }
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

SegmentMaskTable parseWiringOrder(std::string_view letters) {
    if (letters.size() != 8) {
        throw UsageError("--wiring order: needs eight characters, the segment of each of Q0 to Q7 "
                         "or - for none, e.g. order:cehdafbg; got " +
                         std::to_string(letters.size()));
    }
    SegmentMaskTable masks{};
    for (int k = 0; k < 8; ++k) {
        const char letter = letters[static_cast<std::size_t>(k)];
        if (letter == '-')
            continue;
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (lower < 'a' || lower > 'h') {
            throw UsageError("--wiring order: '" + std::string(1, letter) + "' for Q" +
                             std::to_string(k) + " is not a segment; give a to h, or - for none");
        }
        std::uint8_t& mask = masks[static_cast<std::size_t>(lower - 'a')];
        if (mask != 0) {
            throw UsageError("--wiring order: segment " + std::string(1, lower) +
                             " stands for both Q" + std::to_string(std::countr_zero(mask)) +
                             " and Q" + std::to_string(k));
        }
        mask = static_cast<std::uint8_t>(1u << k);
    }
    return masks;
}

SegmentMaskTable parseWiring(std::string_view text) {
    constexpr std::string_view OrderPrefix = "order:";
    if (text.starts_with(OrderPrefix))
        return parseWiringOrder(text.substr(OrderPrefix.size()));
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

    ParsedLine parsed;
    std::optional<Command> command;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t index = 0; index < args.size(); ++index) {
        const std::string& arg = args[index];
        if (optionsEnded || !isOption(arg)) {
            if (command) {
                operands.push_back(arg);
                continue;
            }
            command = commandNamed(arg);
            if (!command)
                throw UsageError("unknown command '" + arg + "'; the commands are " +
                                 commandList(true));
        } else if (arg == "--") {
            optionsEnded = true;
        } else {
            applyOption(parsed, args, index);
        }
    }

    CommandLine& line = parsed.line;
    if (parsed.versionAsked) {
        line.command = Command::Version;
        return line;
    }
    if (!command)
        throw UsageError("no command given; try 'segcode --help'");
    line.command = *command;
    if (line.savPath && line.wiring)
        throw UsageError("--sav and --wiring cannot be used together");
    if (parsed.restrictedOption && !belongsTo(*parsed.restrictedOption, line.command))
        throw UsageError("option '" + std::string(parsed.restrictedOption->name) + "' belongs to " +
                         ownersText(parsed.restrictedOption->commands));
    if (parsed.formatName && (line.command == Command::Wiring || line.command == Command::Discover))
        line.wiringFormat = wiringFormatNamed(*parsed.formatName);
    else if (parsed.formatName)
        line.format = listingFormatNamed(*parsed.formatName);
    takeOperands(line, operands);
    return line;
}
