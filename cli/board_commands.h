// segcode's part in driving a board: the firmware and ports commands, and showing a command's
// byte on the board that --serial names. The protocol and the port are the board library's
// (board_link.h); a board's fault leaves as UsageError with the library's text, so that it is one
// line and exit status 2 like every other error.
#pragma once

#include "board_link.h"
#include "command_request.h"

#include <cstdint>

void runFirmware(const CommandContext& context);
void runPorts(const CommandContext& context);

// Opens the board on the line's --serial port at its --baud speed.
void openBoard(BoardLink& link, const CommandLine& line);

// Puts byte on an open board and waits for its answer.
void putOnBoard(BoardLink& link, std::uint8_t byte);

// With --serial: once what is printed so far is out, shows byte on the board; nothing without.
void showOnBoard(const CommandContext& context, std::uint8_t byte);
