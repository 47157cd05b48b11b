// A serial port opened for a board: raw eight-bit bytes at a set speed, no flow control, held by
// this program alone while it is open, and every wait bounded. Each system's calls lie in
// serial_port_posix.cpp (termios) and serial_port_win32.cpp (the COM port API); what the bytes
// mean is left to the protocol (board_session.h).
#pragma once

#include "board_fault.h"
#include "board_protocol.h"

#include <memory>
#include <string>
#include <string_view>

class SerialPort {
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the port by its name (a device path such as /dev/ttyACM0, or COM3 on Windows) at
    // baud, eight data bits, no parity, one stop bit, with the modem's DTR line raised, and
    // throws away whatever was waiting in it. Faults leave the port closed. On POSIX systems the
    // port is locked against other programs that lock it (flock) and, while it is open, against
    // any other open (TIOCEXCL); DTR stays raised after the port is closed, so that an Arduino
    // which reset at the first opening does not reset again at the next.
    BoardFault open(const std::string& name, unsigned baud);

    void close();
    bool isOpen() const;

    // Writes every byte, waiting at most timeout for the port to take them.
    BoardFault write(std::string_view bytes, BoardTime timeout);

    // Waits at most timeout for bytes and appends those that came to received; none when the
    // time ran out.
    BoardFault read(std::string& received, BoardTime timeout);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};
