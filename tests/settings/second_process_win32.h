// Runs another program for a Windows settings test, as a second process would touch the settings
// file: the probe built beside the tests (settings_probe_win32.cpp), or a copy of it elsewhere.
// What it prints comes back with its exit code.
#pragma once

#include "settings_path.h"
#include "wide_text.h"

#include <windows.h>

#include <filesystem>
#include <string>

struct ProgramRun {
    // The exit code; startError says why there is none.
    DWORD status = 0xFFFFFFFF;
    DWORD startError = ERROR_SUCCESS;
    std::string out;
};

// The probe beside the running test program.
inline std::filesystem::path settingsProbe() {
    return std::filesystem::path(wideText(ownExecutablePath())).parent_path() /
           L"settings_probe.exe";
}

inline ProgramRun runProgram(const std::filesystem::path& program, const std::wstring& arguments) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ProgramRun run;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherited, 0))
        return run;
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    std::wstring line = L"\"" + program.native() + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &process);
    if (!started)
        run.startError = ::GetLastError();
    ::CloseHandle(writeEnd);
    if (started) {
        char buffer[4096];
        DWORD count = 0;
        while (::ReadFile(readEnd, buffer, sizeof buffer, &count, nullptr) && count > 0)
            run.out.append(buffer, count);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::GetExitCodeProcess(process.hProcess, &run.status);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::CloseHandle(readEnd);
    return run;
}
