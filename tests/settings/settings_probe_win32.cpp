// A second program for the Windows settings tests. "read PATH", "write PATH" and "delete PATH"
// try that access to a file while letting others do anything, and exit with 0 when it is granted,
// 1 when a sharing rule refuses it and 2 for any other refusal. "where" prints the settings path
// of this program, wherever it was copied to, and whether that file loads. "save PATH" saves the
// default wiring with Invert off there, as the window does when it closes, and exits with 0 when
// the file holds it, else with 1 and the reason on one line; "save-when-told PATH" does the same
// once a line comes on standard input, after saying "ready", so that a tracer can be attached to
// a program that has started. "hold PATH" opens the file to read it, letting others read and write
// it but not delete or rename it, as a sync client or an editor may; it says "held" and keeps the
// file open until its standard input ends, then exits with 0, or with 2 when the open failed.
#include "settings_file.h"
#include "settings_path.h"
#include "wide_text.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int tryOpen(const wchar_t* path, DWORD access) {
    const HANDLE file =
        ::CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return 0;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION ? 1 : 2;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"where") {
        const std::string path = SettingsFilePath();
        SegmentMaskTable masks{};
        bool invert = false;
        const bool loaded = LoadSettings(path, masks, invert).loaded;
        std::printf("%s\n%s\n", path.c_str(), loaded ? "loaded" : "not loaded");
        return 0;
    }
    if (argc != 3)
        return 3;
    if (command == L"hold") {
        const HANDLE file = ::CreateFileW(argv[2], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return 2;
        std::printf("held\n");
        std::fflush(stdout);
        char line[16];
        while (std::fgets(line, sizeof line, stdin)) {
        }
        ::CloseHandle(file);
        return 0;
    }
    if (command == L"save-when-told") {
        std::printf("ready\n");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 3;
    }
    if (command == L"save" || command == L"save-when-told") {
        const std::error_code error = SaveSettings(utf8Text(argv[2]), DefaultSegmentMask, false);
        if (!error)
            return 0;
        std::fprintf(stderr, "cannot save: %s\n", error.message().c_str());
        return 1;
    }
    if (command == L"read")
        return tryOpen(argv[2], GENERIC_READ);
    if (command == L"write")
        return tryOpen(argv[2], GENERIC_WRITE);
    if (command == L"delete")
        return tryOpen(argv[2], DELETE);
    return 3;
}
