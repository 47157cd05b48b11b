// The discovery part's binding: for each of Q0 to Q7 in turn, the byte to put on the port and the
// answer the user gives, the segment they saw light or none; at the end the wiring found, read from
// the answers by segcode's own discovery, which turns what was seen back through the view.
#include "discover.h"
#include "glyph_font.h"
#include "page_binding.h"
#include "wiring_report.h"

#include <emscripten/emscripten.h>

#include <array>
#include <sstream>

namespace {

constexpr int NotStarted = -1;
int step = NotStarted;
// The answer for each port bit as discovery reads it: a segment letter, or '-' for none.
std::array<char, 8> answers{};

// The byte that lights port bit k alone, complemented under Invert.
std::uint8_t askedByte(int k) {
    SegmentModel port;
    port.PortByte = static_cast<std::uint8_t>(1u << k);
    return OutputCode(port, pageDigit().invert());
}

SegmentMaskTable foundWiring() {
    std::string lines;
    for (const char answer : answers)
        lines += std::string(1, answer) + '\n';
    std::istringstream input(lines);
    std::ostringstream prompts;
    return discoverWiring(input, false, prompts, pageDigit().invert(), pageView());
}

bool asking() {
    return step >= 0 && step < static_cast<int>(answers.size());
}

} // namespace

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
    return pageText("Q" + std::to_string(step) +
                    ": put this byte on the port. Which segment lights?");
}

// form: 0 hexadecimal, 1 decimal, 2 binary.
EMSCRIPTEN_KEEPALIVE const char* discoverByte(int form) {
    if (!asking())
        return "";
    const std::uint8_t code = askedByte(step);
    return pageText(form == 0   ? hexText(code)
                    : form == 1 ? std::to_string(code)
                                : binaryText(code));
}

// segment: 0 to 7 for a to h, -1 for none.
EMSCRIPTEN_KEEPALIVE const char* discoverAnswerName(int segment) {
    if (segment < 0 || segment >= SegmentCount)
        return "none";
    return pageText(segmentLetters(static_cast<SegmentSet>(1u << segment)));
}

EMSCRIPTEN_KEEPALIVE void discoverAnswer(int segment) {
    if (!asking())
        return;
    answers[step] = segment >= 0 && segment < SegmentCount
                        ? segmentLetters(static_cast<SegmentSet>(1u << segment))[0]
                        : '-';
    ++step;
}

// The wiring found, as segcode's wiring command writes it, with its warnings.
EMSCRIPTEN_KEEPALIVE const char* discoverResult() {
    if (step != static_cast<int>(answers.size()))
        return "";
    return pageText(wiringReport({foundWiring(), pageDigit().invert()}, WiringFormat::Text));
}

EMSCRIPTEN_KEEPALIVE void discoverApply() {
    if (step == static_cast<int>(answers.size()))
        pageDigit().setWiring(foundWiring());
}
}
