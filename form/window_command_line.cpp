#include "window_command_line.h"

#include "message_text.h"

#include <string_view>

namespace {

constexpr std::string_view SerialOption = "--serial";
constexpr std::string_view Usage = " (the window takes only --serial DEVICE)";

bool isOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

WindowCommandLine faulty(std::string fault) {
    return {std::string(), std::move(fault)};
}

} // namespace

WindowCommandLine readWindowCommandLine(const std::vector<std::string>& arguments) {
    WindowCommandLine line;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view argument = arguments[k];
        std::string device;
        if (argument == SerialOption) {
            if (k + 1 == arguments.size())
                return faulty("option '--serial' needs a port's name");
            device = arguments[++k];
        } else if (argument.starts_with(SerialOption) && argument[SerialOption.size()] == '=') {
            device = argument.substr(SerialOption.size() + 1);
        } else if (isOption(argument)) {
            return faulty("unknown option " + quoted(argument) + std::string(Usage));
        } else {
            return faulty("unexpected argument " + quoted(argument) + std::string(Usage));
        }
        if (device.empty())
            return faulty("option '--serial' needs a port's name");
        line.serialPort = device;
    }
    return line;
}
