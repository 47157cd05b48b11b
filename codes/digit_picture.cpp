#include "digit_picture.h"

#include <array>

namespace {

enum : Segment { a, b, c, d, e, f, g, h };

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
    std::string bottom = horizontalBar(contains(segments, d));
    if (contains(segments, h))
        bottom = (bottom.empty() ? std::string(4, ' ') : bottom) + "  .";
    const std::array<std::string, 5> lines{
        horizontalBar(contains(segments, a)),
        verticalBars(contains(segments, f), contains(segments, b)),
        horizontalBar(contains(segments, g)),
        verticalBars(contains(segments, e), contains(segments, c)),
        bottom,
    };
    std::string picture;
    for (const std::string& line : lines)
        picture += line + '\n';
    return picture;
}
