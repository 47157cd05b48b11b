// segcode's standard streams on Windows. Output is UTF-8 whatever the console's code page: a
// console is given the text as UTF-16 through WriteConsoleW, and a file or a pipe gets the UTF-8
// bytes as they are, with no CR put before an LF, so that the bytes are those segcode writes on
// Linux. Input from a console is read as UTF-16 and handed on as UTF-8; from a file or a pipe,
// as its bytes. What is written and read is left to the commands.
#pragma once

#include <windows.h>

#include <array>
#include <streambuf>
#include <string>

// Whether the handle is a console rather than a file or a pipe.
bool isConsole(HANDLE handle);

class ConsoleOutputBuffer : public std::streambuf {
public:
    explicit ConsoleOutputBuffer(HANDLE handle);
    ~ConsoleOutputBuffer() override;

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    // Writes what the buffer holds; false when the system refuses it.
    bool writeOut();
    bool writeToConsole(std::string_view utf8);
    bool writeBytes(std::string_view bytes);

    HANDLE handle_;
    bool console_;
    std::array<char, 4096> buffer_;
    // The start of a UTF-8 sequence whose end has not been written yet.
    std::string pending_;
};

class ConsoleInputBuffer : public std::streambuf {
public:
    explicit ConsoleInputBuffer(HANDLE handle);

protected:
    int_type underflow() override;

private:
    HANDLE handle_;
    bool console_;
    std::string text_;
};
