#include "board_fault.h"

#include "board_protocol.h"
#include "byte_text.h"
#include "message_text.h"

namespace {

std::string seconds(BoardTime time) {
    const long long count = time.count() / 1000;
    return std::to_string(count) + (count == 1 ? " second" : " seconds");
}

// What the device sent, quoted, and whether it ended the line.
std::string heardText(const BoardFault& fault) {
    return quoted(fault.heard) + (fault.heardLineEnded ? "" : " and no line end");
}

} // namespace

BoardFault boardFault(BoardFaultKind kind, std::error_code error) {
    BoardFault fault;
    fault.kind = kind;
    fault.error = error;
    return fault;
}

std::string boardFaultText(const BoardFault& fault) {
    const std::string port = quotedName(fault.port);
    const std::string baud = std::to_string(fault.baud) + " baud";
    switch (fault.kind) {
    case BoardFaultKind::None:
        break;
    case BoardFaultKind::NoSuchPort:
        return "there is no serial port " + port;
    case BoardFaultKind::NotSerialPort:
        return port + " is not a serial port";
    case BoardFaultKind::Busy:
        return "the serial port " + port + " is busy: another program has it open";
    case BoardFaultKind::PermissionDenied:
        return "no permission to open the serial port " + port +
               ": the user must be in the dialout group (sudo usermod -aG dialout $USER, then "
               "log in again)";
    case BoardFaultKind::NoAnswer:
        if (fault.byte)
            return "the board on " + port + " did not answer " + hexText(*fault.byte) + " within " +
                   seconds(AnswerTimeout);
        return "no answer from " + port + " within " + seconds(GreetingTimeout) +
               ": is the board's firmware from this program loaded, at " + baud + "?";
    case BoardFaultKind::NotThisProgram:
        return "the device on " + port + " is no Segmentor board at " + baud + ": it sent " +
               heardText(fault);
    case BoardFaultKind::OtherVersion:
        return "the board on " + port + " speaks version " + std::to_string(fault.version) +
               " of the protocol and this program version " + std::to_string(BoardProtocolVersion) +
               ": load the firmware this program writes onto the board";
    case BoardFaultKind::BadAnswer:
        return "the board on " + port + " answered " + hexText(fault.byte.value_or(0)) + " with " +
               heardText(fault);
    case BoardFaultKind::WentAway:
        return "the board on " + port + " went away";
    case BoardFaultKind::PortFailed:
        return "the serial port " + port + " failed: " + fault.error.message();
    }
    return std::string();
}
