// What the main window needs from the program to reach its settings file. The application object
// makes them (Application::formConnections); the window calls them while it is created and at
// each close, and knows nothing of where the file lies or how a fault is reported.
#pragma once

#include "segment_code.h"

#include <functional>

struct FormConnections {
    // Fills the wiring and Invert from the settings file; false when no file could be read, which
    // leaves both as they were. Asked once, while the window is created.
    std::function<bool(SegmentMaskTable& masks, bool& invert)> loadSettings;
    // Writes the wiring and Invert, at each close.
    std::function<void(const SegmentMaskTable& masks, bool invert)> saveSettings;
};
