#include "com_apartment.h"

#include "screen_reader_libraries.h"

// The libraries come first, so that they go only after the apartment has closed.
void ComApartment::start() {
    ScreenReaderLibraries::get();
    static const ComApartment apartment;
}

ComApartment::ComApartment() {
    const auto& libraries = ScreenReaderLibraries::get();
    started = libraries.coInitializeEx && libraries.coUninitialize &&
              SUCCEEDED(libraries.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

ComApartment::~ComApartment() {
    if (started)
        ScreenReaderLibraries::get().coUninitialize();
}
