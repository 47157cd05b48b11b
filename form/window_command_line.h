// The window programs' command line: `--serial DEVICE` (or `--serial=DEVICE`) names the serial
// port of a board that is to show the readout, as in `segmentor --serial /dev/ttyACM0` or a
// shortcut's `segmentor.exe --serial COM3`; without arguments the window starts as always. Reading
// it is a plain rule on UTF-8 text that both windows share; reporting a fault is each window's.
#pragma once

#include <string>
#include <vector>

struct WindowCommandLine {
    // The board's port as given, empty for none.
    std::string serialPort;
    // Why the line cannot be taken, as one line without a full stop; empty when it can. A line
    // with a fault names no port: the window then starts without a board.
    std::string fault;
};

// Reads the arguments after the program's name. A repeated --serial takes the last device, as
// segcode's options do.
WindowCommandLine readWindowCommandLine(const std::vector<std::string>& arguments);
