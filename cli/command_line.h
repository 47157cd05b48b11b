// Reads segcode's arguments into what to do: the command, its operand, where the wiring comes
// from, how the display is seen, and the options of the commands that print. What each command
// takes comes from the command table (commands.h); reading the wiring's text from wiring_text.h,
// whose InputError gains the option's name here. It checks the arguments' form only; reading files
// and acting on the command are left to command_runs.h. Every fault throws UsageError.
#pragma once

#include "command_request.h"

#include <string>
#include <string_view>
#include <vector>

// The arguments after the program's name. Options may stand before or after the command; "--"
// makes every later argument an operand, and so is any argument that reads as a negative number
// ('-' then a digit or a '.'), since no option looks like one. "-h" or "--help" anywhere asks for
// help and outweighs every other argument.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// Whether an argument is an option rather than an operand, outside "--".
bool isOption(std::string_view arg);
