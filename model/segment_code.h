// The segment code model: which port bits drive each of the eight display segments, the port byte
// being composed, and the value and text the readout shows. It knows nothing of windows or files;
// the window calls these functions and the settings file fills and reads SegmentMask.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Segments are numbered 0 to 7 in the order a, b, c, d, e, f, g, h (h is the decimal point).
using Segment = int;
inline constexpr int SegmentCount = 8;

// The output port's bits, Q0 to Q7; bit k has the value 1 shifted left by k.
inline constexpr int PortBitCount = 8;

// One byte per segment: the port bits that drive it.
using SegmentMaskTable = std::array<std::uint8_t, SegmentCount>;

// a on Q4, b on Q6, c on Q0, d on Q3, e on Q1, f on Q5, g on Q7, h on Q2.
inline constexpr SegmentMaskTable DefaultSegmentMask{16, 64, 1, 8, 2, 32, 128, 4};

struct SegmentModel {
    SegmentMaskTable SegmentMask = DefaultSegmentMask;
    std::uint8_t PortByte = 0;
    // The segment whose port bit is being chosen; only SelectSegment changes it.
    std::uint8_t SelectedSegment = 0;
};

// Flips every port bit of segment i's mask in PortByte.
void ToggleSegment(SegmentModel& model, Segment i);

// True while PortByte has at least one bit of segment i's mask set; the Invert choice never
// enters into it.
bool SegmentLit(const SegmentModel& model, Segment i);

void SelectSegment(SegmentModel& model, Segment i);

// The port bit 0..7 of segment i's one-bit mask, or -1 when the mask has no bit or several bits
// set (only a hand-edited settings file makes such a mask).
int MaskToBitIndex(const SegmentModel& model, Segment i);

// Wires SelectedSegment to port bit k alone; an index outside 0..7 changes nothing.
void AssignBit(SegmentModel& model, int k);

// The value the port must carry: PortByte, or its complement for displays that light on low.
std::uint8_t OutputCode(const SegmentModel& model, bool invert);

// "v. ,   0xHH": decimal without padding, then two upper-case hexadecimal digits.
std::string ReadoutText(std::uint8_t v);
