// The discovery part's binding: for each of Q0 to Q7 in turn, the byte to put on the port and the
// segment the user saw light, or none, with a step back to answer again; at the end the wiring
// found, which the view in force turns back into the display's own segments, and its faults.
#include "byte_text.h"
#include "discovery.h"
#include "page_binding.h"
#include "wiring_text.h"

#include <emscripten/emscripten.h>

#include <array>

namespace {

constexpr int NotStarted = -1;
int step = NotStarted;
// What the viewer saw light for each port bit.
std::array<SegmentSet, PortBitCount> seen{};

bool asking() {
    return step >= 0 && step < PortBitCount;
}

SegmentMaskTable foundWiring() {
    SegmentMaskTable masks{};
    for (int k = 0; k < PortBitCount; ++k)
        addDiscoveredBit(masks, k, seen[k], pageView());
    return masks;
}

} // namespace

std::optional<std::uint8_t> pageDiscoveryByte() {
    if (!asking())
        return std::nullopt;
    return discoveryByte(step, pageDigit().invert());
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void discoverStart() {
    step = 0;
}

// -1 before the start, 0 to 7 while asking about that port bit, 8 when every answer is in.
EMSCRIPTEN_KEEPALIVE int discoverStep() {
    return step;
}

EMSCRIPTEN_KEEPALIVE const char* discoverQuestion() {
    if (!asking())
        return "";
    return pageText(portBitName(step) + ": put this byte on the port. Which segment lights?");
}

// form: 0 hexadecimal, 1 decimal, 2 binary.
EMSCRIPTEN_KEEPALIVE const char* discoverByte(int form) {
    if (!asking())
        return "";
    const std::uint8_t code = *pageDiscoveryByte();
    return pageText(form == 0   ? hexText(code)
                    : form == 1 ? std::to_string(code)
                                : binaryText(code));
}

// segment: 0 to 7 for a to h, -1 for none.
EMSCRIPTEN_KEEPALIVE const char* discoverAnswerName(int segment) {
    if (segment < 0 || segment >= SegmentCount)
        return "none";
    return pageText(std::string(1, segmentLetter(segment)));
}

EMSCRIPTEN_KEEPALIVE void discoverAnswer(int segment) {
    if (!asking())
        return;
    seen[step] = segment >= 0 && segment < SegmentCount ? segmentBit(segment) : SegmentSet{0};
    ++step;
}

// The wiring found: each segment with its port bits, then its order: form or its masks, then a
// line for each fault.
// One step back: the question before, or from the result the last question, to answer again.
EMSCRIPTEN_KEEPALIVE void discoverBack() {
    if (step > 0 && step <= PortBitCount)
        --step;
}

EMSCRIPTEN_KEEPALIVE const char* discoverResult() {
    if (step != PortBitCount)
        return "";
    const SegmentMaskTable masks = foundWiring();
    return pageText(wiringText(masks) + '\n' + wiringOrder(masks).text.value_or(masksText(masks)) +
                    '\n' + wiringFaultLines(masks));
}

EMSCRIPTEN_KEEPALIVE void discoverApply() {
    if (step == PortBitCount)
        pageDigit().setWiring(foundWiring());
}
}
