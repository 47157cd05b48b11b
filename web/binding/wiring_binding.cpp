// The wiring part's binding: the wiring in force as segcode's wiring command writes it, a typed
// wiring read as segcode reads --wiring, and how the display is seen.
#include "command_line.h"
#include "page_binding.h"
#include "usage_error.h"
#include "wiring_report.h"

#include <emscripten/emscripten.h>

namespace {

std::string wiringFault;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* wiringReport() {
    return pageText(wiringReport(pageWiring(), WiringFormat::Text));
}

// The wiring as the editor shows it: its order: form, or its masks where it has none.
EMSCRIPTEN_KEEPALIVE const char* wiringEditText() {
    const PortWiring wiring = pageWiring();
    try {
        return pageText(wiringOrder(wiring.masks));
    } catch (const UsageError&) {
        std::string masks = wiringReport(wiring, WiringFormat::Masks);
        masks.pop_back();
        return pageText(masks);
    }
}

// Reads the text in pageInput as a wiring; returns 1 when it is one and is now in force, 0 with
// the reason in wiringError when it is not.
EMSCRIPTEN_KEEPALIVE int wiringSet() {
    try {
        pageDigit().setWiring(parseWiring(pageInputBytes()));
        return 1;
    } catch (const UsageError& error) {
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
