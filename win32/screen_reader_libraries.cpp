#include "screen_reader_libraries.h"

const ScreenReaderLibraries& ScreenReaderLibraries::get() {
    static const ScreenReaderLibraries libraries;
    loaded = true;
    return libraries;
}
