// The settings file's binding: the bytes of the window's .sav file for the wiring and Invert in
// force, and a file's bytes read by the window's own tolerant reader, which starts the digit page
// afresh as the window starts with that file beside it and tells what it had to repair. A file
// larger than any settings file is refused before the script reads it.
#include "page_binding.h"
#include "settings_file.h"
#include "settings_report.h"

#include <emscripten/emscripten.h>

namespace {

// What the reader repaired in the file read last, a sentence a line.
std::string repairLines;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* settingsText() {
    const FormLogic& digit = pageDigit();
    return pageText(settingsText(digit.model().SegmentMask, digit.invert()));
}

// Reads the bytes the script put into pageInput as a settings file.
EMSCRIPTEN_KEEPALIVE void settingsOpen() {
    SegmentMaskTable masks{};
    bool invert = false;
    const SettingsLoad load = readSettings(pageInputBytes(), masks, invert);
    repairLines.clear();
    for (const SettingsRepair& repair : load.repairs)
        repairLines += settingsRepairText(repair) + '\n';
    pageDigit().formCreate(&masks, invert);
}

// The repairs of the file read last, one a line; empty when it needed none.
EMSCRIPTEN_KEEPALIVE const char* settingsRepairs() {
    return repairLines.c_str();
}

// The largest file settingsOpen takes, and why a larger one of size bytes is refused.
EMSCRIPTEN_KEEPALIVE double settingsFileLargest() {
    return static_cast<double>(SettingsFileLargest);
}
EMSCRIPTEN_KEEPALIVE const char* settingsSizeFault(double size) {
    return pageText(settingsSizeText(static_cast<std::uintmax_t>(size)));
}

// The window's first start without a file: the default wiring, Invert off, nothing lit.
EMSCRIPTEN_KEEPALIVE void settingsDefault() {
    pageDigit().formCreate(nullptr, false);
}
}
