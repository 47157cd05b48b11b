// The wiring part's binding: the wiring in force row by row with its faults, as segcode's wiring
// command reports it, a typed wiring read as segcode reads --wiring, and how the display is seen.
#include "input_error.h"
#include "page_binding.h"
#include "segments.h"
#include "wiring_text.h"

#include <emscripten/emscripten.h>

namespace {

std::string wiringFault;

bool isSegment(int s) {
    return s >= 0 && s < SegmentCount;
}

} // namespace

extern "C" {

// The table's row for segment s: its letter, its port bits and its mask.
EMSCRIPTEN_KEEPALIVE const char* wiringLetter(int s) {
    return pageText(isSegment(s) ? std::string(1, segmentLetter(s)) : "");
}
EMSCRIPTEN_KEEPALIVE const char* wiringPortBits(int s) {
    return pageText(isSegment(s) ? portBitNames(pageWiring().masks[s], "+") : "");
}
EMSCRIPTEN_KEEPALIVE int wiringMask(int s) {
    return isSegment(s) ? pageWiring().masks[s] : 0;
}

// The sentences of the wiring's faults, one a line.
EMSCRIPTEN_KEEPALIVE const char* wiringWarnings() {
    return pageText(wiringFaultLines(pageWiring().masks));
}

// The wiring as the editor shows it: its order: form, or its masks where it has none.
EMSCRIPTEN_KEEPALIVE const char* wiringEditText() {
    const SegmentMaskTable& masks = pageWiring().masks;
    return pageText(wiringOrder(masks).text.value_or(masksText(masks)));
}

// Reads the text in pageInput as a wiring; returns 1 when it is one and is now in force, 0 with
// the reason in wiringError when it is not.
EMSCRIPTEN_KEEPALIVE int wiringSet() {
    try {
        pageDigit().setWiring(parseWiring(pageInputBytes()));
        return 1;
    } catch (const InputError& error) {
        wiringFault = error.what();
        return 0;
    }
}

EMSCRIPTEN_KEEPALIVE const char* wiringError() {
    return wiringFault.c_str();
}

EMSCRIPTEN_KEEPALIVE void viewSet(int flip, int mirror) {
    pageView() = {flip != 0, mirror != 0};
}
EMSCRIPTEN_KEEPALIVE int viewFlip() {
    return pageView().flip;
}
EMSCRIPTEN_KEEPALIVE int viewMirror() {
    return pageView().mirror;
}
}
