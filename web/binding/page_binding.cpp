#include "page_binding.h"

#include "settings_file.h"

#include <emscripten/emscripten.h>

namespace {

FormLogic digit;
DisplayView view;
std::string input;
std::string output;

} // namespace

FormLogic& pageDigit() {
    return digit;
}

DisplayView& pageView() {
    return view;
}

PortWiring pageWiring() {
    return {digit.model().SegmentMask, digit.invert()};
}

const std::string& pageInputBytes() {
    return input;
}

const char* pageText(std::string text) {
    output = std::move(text);
    return output.c_str();
}

extern "C" {

// A buffer of size bytes for the script to fill before it calls a function that reads it.
EMSCRIPTEN_KEEPALIVE char* pageInput(int size) {
    input.assign(static_cast<std::size_t>(size), '\0');
    return input.data();
}

// Changes whenever the wiring, the Invert choice or the view does, and only then.
EMSCRIPTEN_KEEPALIVE const char* pageWiringKey() {
    const PortWiring wiring = pageWiring();
    return pageText(settingsText(wiring.masks, wiring.invert) + (view.flip ? 'F' : '-') +
                    (view.mirror ? 'M' : '-'));
}
}
