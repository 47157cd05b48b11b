#include "console_streams_win32.h"

#include "wide_text.h"

#include <algorithm>

namespace {

// How many characters one read from a console asks for.
constexpr DWORD ConsoleReadLength = 1024;
// A console reports its end of input as this character at the start of a line (Ctrl+Z).
constexpr wchar_t ConsoleEndOfInput = L'\x1A';

// How many bytes at the end of utf8 begin a sequence that is not complete yet.
std::size_t incompleteTail(std::string_view utf8) {
    const std::size_t last = std::min<std::size_t>(utf8.size(), 3);
    for (std::size_t back = 1; back <= last; ++back) {
        const auto byte = static_cast<unsigned char>(utf8[utf8.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

} // namespace

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

ConsoleOutputBuffer::ConsoleOutputBuffer(HANDLE handle)
    : handle_(handle), console_(isConsole(handle)) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

ConsoleOutputBuffer::~ConsoleOutputBuffer() {
    writeOut();
}

ConsoleOutputBuffer::int_type ConsoleOutputBuffer::overflow(int_type ch) {
    if (!writeOut())
        return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int ConsoleOutputBuffer::sync() {
    return writeOut() ? 0 : -1;
}

bool ConsoleOutputBuffer::writeOut() {
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (!console_)
        return writeBytes(held);
    pending_ += held;
    const std::size_t tail = incompleteTail(pending_);
    const bool written =
        writeToConsole(std::string_view(pending_).substr(0, pending_.size() - tail));
    pending_.erase(0, pending_.size() - tail);
    return written;
}

bool ConsoleOutputBuffer::writeToConsole(std::string_view utf8) {
    std::wstring wide = wideText(utf8);
    std::wstring_view rest(wide);
    while (!rest.empty()) {
        DWORD written = 0;
        if (!::WriteConsoleW(handle_, rest.data(), static_cast<DWORD>(rest.size()), &written,
                             nullptr) ||
            written == 0)
            return false;
        rest.remove_prefix(written);
    }
    return true;
}

bool ConsoleOutputBuffer::writeBytes(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                         nullptr) ||
            written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

ConsoleInputBuffer::ConsoleInputBuffer(HANDLE handle)
    : handle_(handle), console_(isConsole(handle)) {}

ConsoleInputBuffer::int_type ConsoleInputBuffer::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    text_.clear();
    if (console_) {
        std::wstring wide(ConsoleReadLength, L'\0');
        DWORD read = 0;
        if (!::ReadConsoleW(handle_, wide.data(), ConsoleReadLength, &read, nullptr) || read == 0)
            return traits_type::eof();
        wide.resize(read);
        const std::size_t end = wide.find(ConsoleEndOfInput);
        if (end == 0)
            return traits_type::eof();
        text_ = utf8Text(std::wstring_view(wide).substr(0, end));
    } else {
        text_.resize(ConsoleReadLength);
        DWORD read = 0;
        // A pipe whose writer has gone reports ERROR_BROKEN_PIPE: the end of the input.
        if (!::ReadFile(handle_, text_.data(), static_cast<DWORD>(text_.size()), &read, nullptr) ||
            read == 0)
            return traits_type::eof();
        text_.resize(read);
    }
    if (text_.empty())
        return traits_type::eof();
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(*gptr());
}
