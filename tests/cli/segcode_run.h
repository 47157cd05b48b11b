// Runs segcode's command line in process and keeps what it printed, for the tests.
#pragma once

#include "segcode_app.h"

#include <sstream>
#include <string>
#include <vector>

struct SegcodeRun {
    int status = -1;
    std::string out;
    std::string err;
};

// besideSettingsPath stands for segmentor.sav beside the program; empty means there is none.
// answers is what discover reads, as from a pipe.
inline SegcodeRun runSegcodeWith(const std::vector<std::string>& args,
                                 const std::string& besideSettingsPath = std::string(),
                                 const std::string& answers = std::string()) {
    std::istringstream in(answers);
    std::ostringstream out;
    std::ostringstream err;
    SegcodeRun run;
    run.status = runSegcode(args, besideSettingsPath, {in, false}, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The output's lines without their line ends.
inline std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
