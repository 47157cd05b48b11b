#include "command_line.h"

#include "board_protocol.h"
#include "colon_digits.h"
#include "commands.h"
#include "firmware.h"
#include "input_error.h"
#include "message_text.h"
#include "text_listing.h"
#include "usage_error.h"
#include "wiring_text.h"

#include <algorithm>

namespace {

// A display's width in digits; the fault named after the option.
std::size_t digitCount(std::string_view text) {
    try {
        return readDigitCount(text);
    } catch (const InputError& error) {
        throw UsageError(std::string("--digits: ") + error.what());
    }
}

// The digits whose points light the colon; the fault named after the option.
ColonDigits colonDigits(std::string_view text) {
    try {
        return readColonDigits(text);
    } catch (const InputError& error) {
        throw UsageError(std::string("--colon: ") + error.what());
    }
}

// A serial speed; the fault named after the option. Only the speeds every system sets are taken,
// so that a board the firmware was written for is reached at the same speed everywhere.
unsigned baudRate(std::string_view text) {
    const bool digits = !text.empty() && text.size() <= 7 &&
                        std::ranges::all_of(text, [](char ch) { return ch >= '0' && ch <= '9'; });
    unsigned baud = 0;
    for (const char ch : digits ? text : std::string_view())
        baud = baud * 10 + static_cast<unsigned>(ch - '0');
    if (!digits || !isSupportedBaudRate(baud))
        throw UsageError("--baud: " + quoted(text) +
                         " is no speed this program sets; the speeds are " +
                         supportedBaudRateList());
    return baud;
}

// The board's pins for Q0 to Q7; the fault named after the option.
FirmwarePins firmwarePins(std::string_view text) {
    try {
        return parseFirmwarePins(text);
    } catch (const InputError& error) {
        throw UsageError(std::string("--pins: ") + error.what());
    }
}

// The value of an option that names something, which an empty value cannot.
const std::string& nameGiven(const std::string& value, std::string_view option,
                             std::string_view what) {
    if (value.empty())
        throw UsageError("option '" + std::string(option) + "' needs " + std::string(what));
    return value;
}

struct OptionRule;

// The line being read, with what can only be checked once the whole line is known.
struct ParsedLine {
    CommandLine line;
    bool versionAsked = false;
    std::optional<std::string> formatName;
    // The options given that only some commands take, in the order given.
    std::vector<const OptionRule*> restrictedOptions;
};

struct OptionRule {
    std::string_view name;
    bool takesValue;
    // Taken only by the commands whose row lists it.
    bool restricted;
    void (*apply)(ParsedLine& parsed, const std::string& value);
};

// Every option but -h and --help, which outweigh the rest of the line and are looked for first.
constexpr OptionRule OptionRules[] = {
    {"--version", false, false,
     [](ParsedLine& parsed, const std::string&) { parsed.versionAsked = true; }},
    {"--invert", false, false,
     [](ParsedLine& parsed, const std::string&) { parsed.line.invert = true; }},
    {"--no-invert", false, false,
     [](ParsedLine& parsed, const std::string&) { parsed.line.invert = false; }},
    {"--sav", true, false,
     [](ParsedLine& parsed, const std::string& value) {
         parsed.line.savPath = nameGiven(value, "--sav", "a file name");
     }},
    {"--wiring", true, false,
     [](ParsedLine& parsed, const std::string& value) {
         try {
             parsed.line.wiring = parseWiring(value);
         } catch (const InputError& error) {
             throw UsageError(std::string("--wiring: ") + error.what());
         }
     }},
    {"--flip", false, false,
     [](ParsedLine& parsed, const std::string&) { parsed.line.view.flip = true; }},
    {"--mirror", false, false,
     [](ParsedLine& parsed, const std::string&) { parsed.line.view.mirror = true; }},
    {"--format", true, true,
     [](ParsedLine& parsed, const std::string& value) { parsed.formatName = value; }},
    {"--dp", false, true,
     [](ParsedLine& parsed, const std::string&) { parsed.line.withPoint = true; }},
    {"--digits", true, true,
     [](ParsedLine& parsed, const std::string& value) { parsed.line.digits = digitCount(value); }},
    {"--colon", true, true,
     [](ParsedLine& parsed, const std::string& value) { parsed.line.colon = colonDigits(value); }},
    {"--serial", true, true,
     [](ParsedLine& parsed, const std::string& value) {
         parsed.line.serialPort = nameGiven(value, "--serial", "a port's name");
     }},
    {"--baud", true, true,
     [](ParsedLine& parsed, const std::string& value) { parsed.line.baud = baudRate(value); }},
    {"--pins", true, true,
     [](ParsedLine& parsed, const std::string& value) { parsed.line.pins = firmwarePins(value); }},
};

bool takes(const CommandRow& command, const OptionRule& rule) {
    return !rule.restricted ||
           std::ranges::find(command.ownOptions, rule.name) != command.ownOptions.end();
}

// "the table command only", or "the table, font and text commands".
std::string ownersText(const OptionRule& rule) {
    std::vector<std::string_view> names;
    for (const CommandRow& command : commands()) {
        if (takes(command, rule))
            names.push_back(command.name);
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
        } else if (arg[rule.name.size()] != '=') {
            continue;
        } else if (rule.takesValue) {
            value = arg.substr(rule.name.size() + 1);
        } else {
            throw UsageError("option '" + std::string(rule.name) + "' takes no value");
        }
        rule.apply(parsed, value);
        if (rule.restricted)
            parsed.restrictedOptions.push_back(&rule);
        return;
    }
    throw UsageError("unknown option " + quoted(arg) + " (see 'segcode --help')");
}

bool isHelpOption(std::string_view arg) {
    return arg == "-h" || arg == "--help";
}

CommandLine helpRequest(const std::vector<std::string>& args) {
    CommandLine line;
    line.command = &commandRow(Command::Help);
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (isOption(arg))
            continue;
        const CommandRow* command = commandNamed(arg);
        if (command && command->command != Command::Help)
            line.helpTopic = command;
        if (command)
            break;
    }
    return line;
}

void takeOperands(CommandLine& line, const std::vector<std::string>& operands) {
    const CommandRow& command = *line.command;
    const std::size_t most = command.operand == OperandUse::None ? 0 : 1;
    if (operands.size() > most)
        throw UsageError("unexpected argument " + quoted(operands[most]));
    if (operands.empty()) {
        if (command.operand == OperandUse::Required)
            throw UsageError(std::string(command.missingOperand));
        return;
    }
    line.operand = operands[0];
    if (command.command != Command::Help)
        return;
    const CommandRow* topic = commandNamed(line.operand);
    if (!topic) {
        throw UsageError("no help for " + quoted(line.operand) + "; the commands are " +
                         commandList(false));
    }
    line.helpTopic = topic;
}

} // namespace

bool isOption(std::string_view arg) {
    const bool negativeNumber =
        arg.size() > 1 && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
    return arg.size() > 1 && arg.front() == '-' && !negativeNumber;
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (isHelpOption(arg))
            return helpRequest(args);
    }

    ParsedLine parsed;
    const CommandRow* command = nullptr;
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
                throw UsageError("unknown command " + quoted(arg) + "; the commands are " +
                                 commandList(true));
        } else if (arg == "--") {
            optionsEnded = true;
        } else {
            applyOption(parsed, args, index);
        }
    }

    CommandLine& line = parsed.line;
    if (parsed.versionAsked) {
        line.command = &commandRow(Command::Version);
        return line;
    }
    if (!command)
        throw UsageError("no command given; try 'segcode --help'");
    line.command = command;
    if (line.savPath && line.wiring)
        throw UsageError("--sav and --wiring cannot be used together");
    for (const OptionRule* rule : parsed.restrictedOptions) {
        if (!takes(*command, *rule))
            throw UsageError("option '" + std::string(rule->name) + "' belongs to " +
                             ownersText(*rule));
    }
    try {
        if (parsed.formatName && command->formats == FormatChoice::Wiring)
            line.wiringFormat = formatNamed(wiringFormats(), *parsed.formatName).format;
        else if (parsed.formatName && command->formats == FormatChoice::Firmware)
            line.firmwareFormat = formatNamed(firmwareFormats(), *parsed.formatName).format;
        else if (parsed.formatName)
            line.format = formatNamed(listingFormats(), *parsed.formatName).format;
    } catch (const InputError& error) {
        throw UsageError(error.what());
    }
    takeOperands(line, operands);
    return line;
}
