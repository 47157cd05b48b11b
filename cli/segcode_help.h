// Puts together the help of 'segcode --help' and 'segcode help COMMAND' from the command's texts
// (help_texts.h, through the command table) and the names of the formats it takes.
#pragma once

#include "command_request.h"

#include <string>

// The help of the command, or the overview for nullptr.
std::string helpText(const CommandRow* topic);
