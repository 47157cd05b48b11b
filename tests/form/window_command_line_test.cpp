#include "window_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string serialPort;
    std::string fault;
};

TEST(WindowCommandLine, NamesTheBoardsPort) {
    const Row rows[] = {
        {"no arguments: the window as always", {}, "", ""},
        {"a device", {"--serial", "/dev/ttyACM0"}, "/dev/ttyACM0", ""},
        {"a COM port", {"--serial", "COM3"}, "COM3", ""},
        {"the value after an equals sign", {"--serial=COM12"}, "COM12", ""},
        {"a name with spaces and beyond ASCII",
         {"--serial", "/dev/serial/by-id/usb-Плата 1"},
         "/dev/serial/by-id/usb-Плата 1",
         ""},
        {"a name that starts with a dash is still the value", {"--serial", "-x"}, "-x", ""},
        {"the last of two", {"--serial", "COM3", "--serial=COM4"}, "COM4", ""},
    };
    for (const Row& row : rows) {
        const WindowCommandLine line = readWindowCommandLine(row.arguments);
        EXPECT_EQ(line.serialPort, row.serialPort) << row.name;
        EXPECT_EQ(line.fault, row.fault) << row.name;
    }
}

TEST(WindowCommandLine, AFaultNamesNoPort) {
    const Row rows[] = {
        {"--serial without a device", {"--serial"}, "", "option '--serial' needs a port's name"},
        {"an empty device", {"--serial", ""}, "", "option '--serial' needs a port's name"},
        {"an empty value after the equals sign",
         {"--serial="},
         "",
         "option '--serial' needs a port's name"},
        {"an unknown option",
         {"--serial", "COM3", "--baud", "9600"},
         "",
         "unknown option '--baud' (the window takes only --serial DEVICE)"},
        {"an option that only starts like it",
         {"--serialport", "COM3"},
         "",
         "unknown option '--serialport' (the window takes only --serial DEVICE)"},
        {"a device without the option",
         {"COM3"},
         "",
         "unexpected argument 'COM3' (the window takes only --serial DEVICE)"},
        {"a lone dash",
         {"-"},
         "",
         "unexpected argument '-' (the window takes only --serial DEVICE)"},
    };
    for (const Row& row : rows) {
        const WindowCommandLine line = readWindowCommandLine(row.arguments);
        EXPECT_EQ(line.serialPort, row.serialPort) << row.name;
        EXPECT_EQ(line.fault, row.fault) << row.name;
    }
}

} // namespace
