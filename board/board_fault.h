// What can go wrong between this program and a board, as a plain value with a one-line text: the
// port cannot be opened, the device does not answer or is no board of this program's, or the
// board goes away. The protocol (board_session.h) and the serial port (serial_port.h) make them;
// a front-end shows the text as it shows any other error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

enum class BoardFaultKind {
    None,
    // Nothing by that name, or a name whose device is gone.
    NoSuchPort,
    // Something by that name that is no serial port, such as a file.
    NotSerialPort,
    // Another program has the port open.
    Busy,
    // The system refuses this user the port.
    PermissionDenied,
    // No greeting within GreetingTimeout, or no answer to a byte within AnswerTimeout.
    NoAnswer,
    // Something answered that is not this program's board, or at another speed.
    NotThisProgram,
    // The board greets with another version of the protocol.
    OtherVersion,
    // The board answered a byte with anything but its confirmation.
    BadAnswer,
    // The port closed under the program: the board was unplugged or reset away.
    WentAway,
    // Any other failure of the port, with the system's error.
    PortFailed,
};

struct BoardFault {
    BoardFaultKind kind = BoardFaultKind::None;
    // The port's name as the user gave it, and its speed; the link fills these in.
    std::string port;
    unsigned baud = 0;
    // For NoAnswer and BadAnswer after a byte was sent: that byte.
    std::optional<std::uint8_t> byte;
    // For NotThisProgram and BadAnswer: the line the device sent, or the start of a line it did
    // not end, at most HostLineLength bytes as they came.
    std::string heard;
    bool heardLineEnded = true;
    // For OtherVersion: the board's version.
    int version = 0;
    // For PortFailed: the system's error.
    std::error_code error;

    explicit operator bool() const { return kind != BoardFaultKind::None; }
};

// A fault of the kind, with the system's error for PortFailed.
BoardFault boardFault(BoardFaultKind kind, std::error_code error = {});

// The fault as one line of text without a full stop, naming the port; what the device sent is
// quoted with its control characters and stray bytes escaped.
std::string boardFaultText(const BoardFault& fault);
