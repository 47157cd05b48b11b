// The text of 'segcode --help' and of 'segcode help COMMAND'. The format lists come from the
// format tables, so a new format shows up in the help of every command that takes it.
#pragma once

#include "command_line.h"

#include <optional>
#include <string>

// The help of the command, or the overview when there is none.
std::string helpText(std::optional<Command> topic);
