#include "segment_codec.h"

#include <array>
#include <cstdio>

namespace {

using SegmentPlaces = std::array<Segment, SegmentCount>;

// Where each segment a..h goes.
constexpr SegmentPlaces Turned{3, 4, 5, 0, 1, 2, 6, 7};
constexpr SegmentPlaces Mirrored{0, 5, 4, 3, 2, 1, 6, 7};

SegmentSet moved(SegmentSet segments, const SegmentPlaces& places) {
    SegmentSet result = 0;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (segments & (1u << s))
            result |= static_cast<SegmentSet>(1u << places[s]);
    }
    return result;
}

} // namespace

SegmentSet seenThrough(SegmentSet segments, DisplayView view) {
    if (view.flip)
        segments = moved(segments, Turned);
    if (view.mirror)
        segments = moved(segments, Mirrored);
    return segments;
}

std::uint8_t encodeSegments(const SegmentMaskTable& masks, SegmentSet segments, bool invert) {
    SegmentModel model;
    model.SegmentMask = masks;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (segments & (1u << s))
            ToggleSegment(model, s);
    }
    return OutputCode(model, invert);
}

SegmentSet decodeByte(const SegmentMaskTable& masks, std::uint8_t code, bool invert) {
    SegmentModel model;
    model.SegmentMask = masks;
    model.PortByte = invert ? static_cast<std::uint8_t>(~code) : code;
    SegmentSet lit = 0;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (SegmentLit(model, s))
            lit |= static_cast<SegmentSet>(1u << s);
    }
    return lit;
}

std::uint8_t unwiredBits(const SegmentMaskTable& masks) {
    std::uint8_t wired = 0;
    for (std::uint8_t mask : masks)
        wired |= mask;
    return static_cast<std::uint8_t>(~wired);
}

std::string hexText(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
    return text;
}

std::string binaryText(std::uint8_t value) {
    std::string text = "0b";
    for (int bit = 7; bit >= 0; --bit)
        text += (value >> bit) & 1 ? '1' : '0';
    return text;
}

std::string portBitNames(std::uint8_t bits, std::string_view separator) {
    if (bits == 0)
        return "none";
    std::string text;
    for (int bit = 0; bit < 8; ++bit) {
        if (!((bits >> bit) & 1))
            continue;
        if (!text.empty())
            text += separator;
        text += 'Q';
        text += static_cast<char>('0' + bit);
    }
    return text;
}

std::string wiringText(const SegmentMaskTable& masks) {
    std::string text;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (s > 0)
            text += ' ';
        text += static_cast<char>('a' + s);
        text += '=';
        text += portBitNames(masks[s], "+");
    }
    return text;
}
