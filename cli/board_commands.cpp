#include "board_commands.h"

#include "serial_port_list.h"
#include "usage_error.h"

#include <ostream>

namespace {

[[noreturn]] void throwBoardFault(const BoardFault& fault) {
    std::string text = boardFaultText(fault);
    if (fault.kind == BoardFaultKind::NoSuchPort)
        text += "; 'segcode ports' lists the ports";
    throw UsageError(text);
}

} // namespace

void runFirmware(const CommandContext& context) {
    const CommandLine& line = context.line;
    if (!line.pins)
        throw UsageError("firmware needs --pins P0,P1,...,P7, the board's pins for Q0 to Q7, e.g. "
                         "--pins 2,3,4,5,6,7,8,9");
    const bool sketch = line.firmwareFormat == FirmwareFormat::Arduino;
    if (!sketch && line.baud)
        throw UsageError("--baud belongs to the Arduino sketch: a MicroPython board talks at the "
                         "speed of its own REPL port");
    context.out << firmwareSource({*line.pins, line.baud.value_or(DefaultBaudRate)},
                                  line.firmwareFormat);
    if (const std::string note = serialLinePinNote(*line.pins); sketch && !note.empty())
        context.err << "segcode: warning: " << note << '\n';
}

void runPorts(const CommandContext& context) {
    const std::vector<SerialPortEntry> ports = listSerialPorts();
    if (ports.empty())
        context.err << "segcode: no serial port found; is the board plugged in?\n";
    for (const SerialPortEntry& port : ports)
        context.out << port.name << (port.device.empty() ? "" : "  " + port.device) << '\n';
}

void openBoard(BoardLink& link, const CommandLine& line) {
    if (const BoardFault fault = link.open(*line.serialPort, line.baud.value_or(DefaultBaudRate)))
        throwBoardFault(fault);
}

void putOnBoard(BoardLink& link, std::uint8_t byte) {
    if (const BoardFault fault = link.put(byte))
        throwBoardFault(fault);
}

void showOnBoard(const CommandContext& context, std::uint8_t byte) {
    if (!context.line.serialPort)
        return;
    // A person sees the byte while the board resets and answers.
    context.out.flush();
    BoardLink link;
    openBoard(link, context.line);
    putOnBoard(link, byte);
}
