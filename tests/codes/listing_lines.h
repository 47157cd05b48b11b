// What the listing tests share: a listing's text cut into lines, and the wiring whose bytes are
// easiest to work out by hand.
#pragma once

#include "segment_code.h"

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// a=Q0 ... h=Q7, so each segment's bit is its letter's place.
inline constexpr SegmentMaskTable PlainMasks{1, 2, 4, 8, 16, 32, 64, 128};
