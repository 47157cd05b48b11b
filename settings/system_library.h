// A library of the system's, loaded from the system folder alone (never a file of the same name
// beside the program) for as long as the object lives, and the functions it exports. The settings
// code and the window's screen-reader objects load the libraries that few starts need this way,
// when they need them. Windows only.
#pragma once

#include <windows.h>

class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* name)
        : module(::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    ~SystemLibrary() {
        if (module)
            ::FreeLibrary(module);
    }
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    // The named function, or nullptr when the library or the function is missing.
    template <typename Function> Function function(const char* name) const {
        return module ? reinterpret_cast<Function>(
                            reinterpret_cast<void (*)()>(::GetProcAddress(module, name)))
                      : nullptr;
    }

private:
    HMODULE module;
};
