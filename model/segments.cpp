#include "segments.h"

#include "input_error.h"
#include "message_text.h"

#include <vector>

char segmentLetter(Segment s) {
    return static_cast<char>('a' + s);
}

std::optional<Segment> segmentNamed(char letter) {
    const char lower =
        letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    if (lower < 'a' || lower > 'h')
        return std::nullopt;
    return lower - 'a';
}

SegmentSet parseSegmentLetters(std::string_view letters) {
    SegmentSet segments = 0;
    while (!letters.empty()) {
        const std::size_t size = firstCharacter(letters).size;
        const std::optional<Segment> segment = size == 1 ? segmentNamed(letters[0]) : std::nullopt;
        if (!segment)
            throw InputError(quoted(letters.substr(0, size)) +
                             " is not a segment; segments are the letters a to h");
        if (contains(segments, *segment))
            throw InputError("segment '" + std::string(1, segmentLetter(*segment)) +
                             "' is given twice");
        segments |= segmentBit(*segment);
        letters.remove_prefix(size);
    }
    return segments;
}

std::string segmentLetters(SegmentSet segments, std::string_view separator) {
    std::string text;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (!contains(segments, s))
            continue;
        if (!text.empty())
            text += separator;
        text += segmentLetter(s);
    }
    return text;
}

std::string segmentList(SegmentSet segments) {
    const std::string letters = segmentLetters(segments);
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < letters.size(); ++i)
        names.push_back(std::string_view(letters).substr(i, 1));
    return spokenList(names);
}
