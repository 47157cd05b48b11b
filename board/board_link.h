// A link to a board on a serial port: opens the port, waits for the board's greeting, and puts
// bytes on the board's pins, each call returning only once the board has said the pins show the
// byte, or with the fault that ended it, never later than the protocol's timeouts
// (board_protocol.h). The calls block; a window makes them on a worker thread of its own, one
// link per thread. What to show and when is left to the caller.
#pragma once

#include "board_fault.h"
#include "board_session.h"
#include "serial_port.h"

#include <cstdint>
#include <optional>
#include <string>

class BoardLink {
public:
    // Opens the port by its name at baud and waits for the board's greeting, asking for it as it
    // waits. A link that was open is closed first. On a fault the link stays closed.
    BoardFault open(const std::string& port, unsigned baud = DefaultBaudRate);

    // Puts byte on the board's port and waits for the board's answer. A fault closes the link.
    BoardFault put(std::uint8_t byte);

    void close();
    bool isOpen() const { return session_.has_value(); }

private:
    // Sends what the session has to send and feeds it what comes, until it is Ready or Failed.
    BoardFault settle();
    BoardFault failed(BoardFault fault);

    SerialPort port_;
    std::optional<BoardSession> session_;
    std::string portName_;
    unsigned baud_ = DefaultBaudRate;
};
