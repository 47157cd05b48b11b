// The libraries that only screen readers need, loaded when the first one asks, not at start: ole32
// for COM, oleacc for handing the objects over, oleaut32 for the texts. All come with every
// Windows and are taken from the system folder alone; a function that cannot be found is null.
#pragma once

#include "system_library.h"

#include <windows.h>

#include <oleacc.h>

class ScreenReaderLibraries {
public:
    // The libraries, loaded on the first call.
    static const ScreenReaderLibraries& get();

    // Whether a screen reader has asked yet, without loading anything.
    static bool wereLoaded() { return loaded; }

    ScreenReaderLibraries(const ScreenReaderLibraries&) = delete;
    ScreenReaderLibraries& operator=(const ScreenReaderLibraries&) = delete;

private:
    ScreenReaderLibraries() = default;

    static inline bool loaded = false;
    SystemLibrary ole32{L"ole32.dll"};
    SystemLibrary oleacc{L"oleacc.dll"};
    SystemLibrary oleaut32{L"oleaut32.dll"};

public:
    const decltype(&::CoInitializeEx) coInitializeEx =
        ole32.function<decltype(&::CoInitializeEx)>("CoInitializeEx");
    const decltype(&::CoUninitialize) coUninitialize =
        ole32.function<decltype(&::CoUninitialize)>("CoUninitialize");
    const decltype(&::CoDisconnectObject) coDisconnectObject =
        ole32.function<decltype(&::CoDisconnectObject)>("CoDisconnectObject");
    const decltype(&::LresultFromObject) lresultFromObject =
        oleacc.function<decltype(&::LresultFromObject)>("LresultFromObject");
    const decltype(&::AccessibleObjectFromWindow) accessibleObjectFromWindow =
        oleacc.function<decltype(&::AccessibleObjectFromWindow)>("AccessibleObjectFromWindow");
    const decltype(&::SysAllocStringLen) sysAllocStringLen =
        oleaut32.function<decltype(&::SysAllocStringLen)>("SysAllocStringLen");
};
