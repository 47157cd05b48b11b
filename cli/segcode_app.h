// Runs one segcode command line: reads it, runs the command its table row names, and prints the
// result, the help or one error line. It never writes a file; finding the file beside the program
// is left to main.
#pragma once

#include "command_request.h"

#include <iosfwd>
#include <string>
#include <vector>

// The status segcode exits with when its arguments are at fault.
inline constexpr int UsageErrorStatus = 2;

// args are the arguments after the program's name; besideSettingsPath is the settings file read
// when neither --sav nor --wiring is given, skipped when it cannot be opened. Results go to out,
// discover's questions, warnings and the one line of an error to err, every message escaped so
// that it stays one line of text. Returns the exit status.
int runSegcode(const std::vector<std::string>& args, const std::string& besideSettingsPath,
               const SegcodeInput& in, std::ostream& out, std::ostream& err);
