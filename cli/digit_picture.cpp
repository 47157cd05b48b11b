#include "digit_picture.h"

#include <array>

namespace {

enum : Segment { a, b, c, d, e, f, g, h };

bool isLit(SegmentSet segments, Segment s) {
    return (segments & (1u << s)) != 0;
}

std::string horizontalBar(bool lit) {
    return lit ? " ---" : "";
}

std::string verticalBars(bool left, bool right) {
    if (!right)
        return left ? "|" : "";
    return std::string(left ? "|" : " ") + "   |";
}

} // namespace

std::string digitPicture(SegmentSet segments) {
    std::string bottom = horizontalBar(isLit(segments, d));
    if (isLit(segments, h))
        bottom = (bottom.empty() ? std::string(4, ' ') : bottom) + "  .";
    const std::array<std::string, 5> lines{
        horizontalBar(isLit(segments, a)),
        verticalBars(isLit(segments, f), isLit(segments, b)),
        horizontalBar(isLit(segments, g)),
        verticalBars(isLit(segments, e), isLit(segments, c)),
        bottom,
    };
    std::string picture;
    for (const std::string& line : lines)
        picture += line + '\n';
    return picture;
}
