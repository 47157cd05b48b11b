#include "port_wiring.h"

#include <bit>

namespace {

std::uint8_t unionOfMasks(const SegmentMaskTable& masks, SegmentSet segments) {
    std::uint8_t bits = 0;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (contains(segments, s))
            bits |= masks[s];
    }
    return bits;
}

} // namespace

std::uint8_t shownCode(std::uint8_t portByte, bool invert) {
    SegmentModel model;
    model.PortByte = portByte;
    return OutputCode(model, invert);
}

std::uint8_t encodeSegments(const SegmentMaskTable& masks, SegmentSet segments, bool invert) {
    return shownCode(unionOfMasks(masks, segments), invert);
}

SegmentSet decodeByte(const SegmentMaskTable& masks, std::uint8_t code, bool invert) {
    SegmentModel model;
    model.SegmentMask = masks;
    model.PortByte = shownCode(code, invert);
    SegmentSet lit = 0;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (SegmentLit(model, s))
            lit |= segmentBit(s);
    }
    return lit;
}

SegmentSet segmentsOnBit(const SegmentMaskTable& masks, int k) {
    SegmentSet segments = 0;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if ((masks[s] >> k) & 1)
            segments |= segmentBit(s);
    }
    return segments;
}

std::uint8_t unwiredBits(const SegmentMaskTable& masks) {
    return static_cast<std::uint8_t>(~unionOfMasks(masks, 0xFF));
}

std::uint8_t sharedBits(const SegmentMaskTable& masks) {
    std::uint8_t bits = 0;
    for (int k = 0; k < PortBitCount; ++k) {
        if (std::popcount(segmentsOnBit(masks, k)) > 1)
            bits |= static_cast<std::uint8_t>(1u << k);
    }
    return bits;
}

std::vector<StrayLight> strayLights(const SegmentMaskTable& masks, SegmentSet segments) {
    const std::uint8_t lit = unionOfMasks(masks, segments);
    std::vector<StrayLight> strays;
    for (int k = 0; k < PortBitCount; ++k) {
        const SegmentSet others = segmentsOnBit(masks, k) & static_cast<SegmentSet>(~segments);
        if (((lit >> k) & 1) && others != 0)
            strays.push_back({k, others});
    }
    return strays;
}
