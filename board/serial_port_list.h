// The serial ports a board may be on, for a person to pick one: on Linux the stable names under
// /dev/serial/by-id with the devices they lead to, then the USB serial devices /dev/ttyACM* and
// /dev/ttyUSB* that no such name leads to; on Windows the COM ports the system's device map lists.
// Opening one is left to serial_port.h.
#pragma once

#include <string>
#include <vector>

struct SerialPortEntry {
    // The name to open the port by.
    std::string name;
    // What it is: the device a stable name leads to, or the driver's name for a COM port; empty
    // when the name says it all.
    std::string device;
};

// The ports there are now, in the order described above; among devices of one kind, by number.
std::vector<SerialPortEntry> listSerialPorts();

#ifndef _WIN32
// The same, with devFolder standing for /dev.
std::vector<SerialPortEntry> listSerialPortsIn(const std::string& devFolder);
#endif

// Whether a comes before b: by the text before a name's last digits, then by their number, so that
// ttyACM2 comes before ttyACM10 and COM2 before COM10.
bool portNameBefore(const std::string& a, const std::string& b);
