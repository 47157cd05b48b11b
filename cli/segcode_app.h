// Runs one segcode command line: picks the wiring (a --wiring list, a --sav file, the window's
// settings file beside segcode, or the default), carries out the command, and prints
// the result, the help or one error line. It never writes a file; finding the file beside the
// program is left to main.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The status segcode exits with when its arguments are at fault.
inline constexpr int UsageErrorStatus = 2;

// Where discover reads its answers, and whether they come from a person at a terminal, who can be
// asked again.
struct SegcodeInput {
    std::istream& answers;
    bool fromTerminal;
};

// args are the arguments after the program's name; besideSettingsPath is the settings file read
// when neither --sav nor --wiring is given, skipped when it cannot be opened. Results go to out,
// discover's questions and warnings and the one line of a usage error to err. Returns the exit
// status.
int runSegcode(const std::vector<std::string>& args, const std::string& besideSettingsPath,
               const SegcodeInput& in, std::ostream& out, std::ostream& err);
