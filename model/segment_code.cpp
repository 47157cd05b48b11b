#include "segment_code.h"

#include "byte_text.h"

#include <bit>

void ToggleSegment(SegmentModel& model, Segment i) {
    model.PortByte ^= model.SegmentMask[i];
}

bool SegmentLit(const SegmentModel& model, Segment i) {
    return (model.PortByte & model.SegmentMask[i]) != 0;
}

void SelectSegment(SegmentModel& model, Segment i) {
    model.SelectedSegment = static_cast<std::uint8_t>(i);
}

int MaskToBitIndex(const SegmentModel& model, Segment i) {
    const std::uint8_t mask = model.SegmentMask[i];
    return std::has_single_bit(mask) ? std::countr_zero(mask) : -1;
}

void AssignBit(SegmentModel& model, int k) {
    if (k < 0 || k >= PortBitCount)
        return;
    model.SegmentMask[model.SelectedSegment] = static_cast<std::uint8_t>(1u << k);
}

std::uint8_t OutputCode(const SegmentModel& model, bool invert) {
    return invert ? static_cast<std::uint8_t>(~model.PortByte) : model.PortByte;
}

std::string ReadoutText(std::uint8_t v) {
    return std::to_string(v) + ". ,   0x" + hexDigits(v);
}
