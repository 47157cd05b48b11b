// The table of segcode's commands: each one's name, operand, options, formats, help and run, in
// the order help and error messages list them. The parser, the help and the runner read it with
// short loops, so a new command is one more row.
#pragma once

#include "command_request.h"

#include <span>
#include <string>
#include <string_view>

std::span<const CommandRow> commands();

// The command a name stands for; nullptr for a name that is none.
const CommandRow* commandNamed(std::string_view name);

// The row of a command.
const CommandRow& commandRow(Command command);

// The names for a message, "table, font, ... and discover", with help at the end when asked.
std::string commandList(bool withHelp);
