// What the main window needs from the program to reach its settings file and a board. The
// application object makes them (Application::formConnections); the window calls them while it is
// created, after each redraw and at each close, and knows nothing of where the file lies, which
// board shows the readout, or how a fault is reported.
#pragma once

#include "segment_code.h"

#include <cstdint>
#include <functional>

struct FormConnections {
    // Fills the wiring and Invert from the settings file; false when no file could be read, which
    // leaves both as they were. Asked once, while the window is created.
    std::function<bool(SegmentMaskTable& masks, bool& invert)> loadSettings;
    // Writes the wiring and Invert, at each close.
    std::function<void(const SegmentMaskTable& masks, bool invert)> saveSettings;
    // The readout shows byte: after the first redraw, and after every handler. It returns at once.
    std::function<void(std::uint8_t byte)> readoutShown;
};
