// Runs another program for a Windows settings test, as a second process would touch the settings
// file: the probe built beside the tests (settings_probe_win32.cpp), or a copy of it elsewhere.
// What it prints comes back with its exit code; a program that runs beside the test is talked to
// through its standard input and output.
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

// Starts program with input as its standard input and output as its standard output and error;
// both must be inheritable.
inline bool startProgram(const std::filesystem::path& program, const std::wstring& arguments,
                         HANDLE input, HANDLE output, PROCESS_INFORMATION& process) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    startup.hStdInput = input;
    std::wstring line = L"\"" + program.native() + L"\" " + arguments;
    return ::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                            nullptr, &startup, &process);
}

enum class PipeEnd { Read, Write };

// A pipe whose end childEnd a started program inherits, and whose other end stays the test's.
inline bool makePipe(HANDLE& readEnd, HANDLE& writeEnd, PipeEnd childEnd) {
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    if (!::CreatePipe(&readEnd, &writeEnd, &attributes, 0))
        return false;
    ::SetHandleInformation(childEnd == PipeEnd::Read ? writeEnd : readEnd, HANDLE_FLAG_INHERIT, 0);
    return true;
}

inline DWORD waitForExit(PROCESS_INFORMATION& process) {
    DWORD status = 0xFFFFFFFF;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    process = {};
    return status;
}

inline ProgramRun runProgram(const std::filesystem::path& program, const std::wstring& arguments) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ProgramRun run;
    if (!makePipe(readEnd, writeEnd, PipeEnd::Write))
        return run;
    PROCESS_INFORMATION process{};
    const bool started =
        startProgram(program, arguments, ::GetStdHandle(STD_INPUT_HANDLE), writeEnd, process);
    if (!started)
        run.startError = ::GetLastError();
    ::CloseHandle(writeEnd);
    if (started) {
        char buffer[4096];
        DWORD count = 0;
        while (::ReadFile(readEnd, buffer, sizeof buffer, &count, nullptr) && count > 0)
            run.out.append(buffer, count);
        run.status = waitForExit(process);
    }
    ::CloseHandle(readEnd);
    return run;
}

// A program that runs beside the test, as another program holding the settings file open does,
// until the test ends its standard input.
class ProgramBeside {
public:
    ProgramBeside(const std::filesystem::path& program, const std::wstring& arguments) {
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        if (!makePipe(childInput, input, PipeEnd::Read))
            return;
        if (makePipe(output, childOutput, PipeEnd::Write)) {
            if (!startProgram(program, arguments, childInput, childOutput, process))
                process = {};
            ::CloseHandle(childOutput);
        }
        ::CloseHandle(childInput);
    }
    ~ProgramBeside() {
        finish();
        if (output)
            ::CloseHandle(output);
    }
    ProgramBeside(const ProgramBeside&) = delete;
    ProgramBeside& operator=(const ProgramBeside&) = delete;

    // The next line the program prints, without its line end; empty once its output has ended.
    std::string nextLine() {
        std::string line;
        char byte = 0;
        DWORD count = 0;
        while (output && ::ReadFile(output, &byte, 1, &count, nullptr) && count == 1 &&
               byte != '\n') {
            if (byte != '\r')
                line += byte;
        }
        return line;
    }

    // Ends the program's input and waits for it to end; its exit code, or 0xFFFFFFFF when it
    // never started.
    DWORD finish() {
        if (input) {
            ::CloseHandle(input);
            input = nullptr;
        }
        return process.hProcess ? (status = waitForExit(process)) : status;
    }

private:
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    PROCESS_INFORMATION process{};
    DWORD status = 0xFFFFFFFF;
};
