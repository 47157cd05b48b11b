#include "system_error.h"

#include "wide_text.h"

#include <windows.h>

#include <string>

namespace {

struct ErrorMeaning {
    DWORD code;
    std::errc condition;
};

// The Windows errors that mean what a portable condition means, so that a caller's test for a
// missing file or a refusal holds on every system, and the message reads as it does elsewhere.
constexpr ErrorMeaning Meanings[] = {
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NET_NAME, std::errc::no_such_file_or_directory},
    {ERROR_ACCESS_DENIED, std::errc::permission_denied},
    // Another program holds the file open in a way that forbids this access, or has locked the
    // part of it that this access touches.
    {ERROR_SHARING_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_LOCK_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
    {ERROR_FILE_EXISTS, std::errc::file_exists},
    {ERROR_ALREADY_EXISTS, std::errc::file_exists},
    {ERROR_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
    {ERROR_INVALID_NAME, std::errc::invalid_argument},
    {ERROR_DIRECTORY, std::errc::not_a_directory},
    {ERROR_DIR_NOT_EMPTY, std::errc::directory_not_empty},
    {ERROR_NOT_SAME_DEVICE, std::errc::cross_device_link},
    {ERROR_CANT_RESOLVE_FILENAME, std::errc::too_many_symbolic_link_levels},
    {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory},
    {ERROR_OUTOFMEMORY, std::errc::not_enough_memory},
    {ERROR_INVALID_HANDLE, std::errc::bad_file_descriptor},
    {ERROR_NOT_SUPPORTED, std::errc::not_supported},
    {ERROR_BROKEN_PIPE, std::errc::broken_pipe},
    {ERROR_NO_DATA, std::errc::broken_pipe},
    {ERROR_IO_DEVICE, std::errc::io_error},
    {ERROR_CRC, std::errc::io_error},
};

const ErrorMeaning* meaningOf(int code) {
    for (const ErrorMeaning& meaning : Meanings) {
        if (meaning.code == static_cast<DWORD>(code))
            return &meaning;
    }
    return nullptr;
}

// The system's own words for an error without a portable meaning, on one line without the full
// stop, as the other messages are.
std::string systemMessage(int code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length ? utf8Text(std::wstring_view(text, length)) : std::string();
    ::LocalFree(text);
    while (!message.empty() && (message.back() == '.' || message.back() == ' ' ||
                                message.back() == '\r' || message.back() == '\n'))
        message.pop_back();
    return message.empty() ? "Windows error " + std::to_string(code) : message;
}

class WindowsCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }

    std::string message(int code) const override {
        const ErrorMeaning* meaning = meaningOf(code);
        return meaning ? std::make_error_code(meaning->condition).message() : systemMessage(code);
    }

    std::error_condition default_error_condition(int code) const noexcept override {
        const ErrorMeaning* meaning = meaningOf(code);
        return meaning ? std::error_condition(meaning->condition)
                       : std::error_condition(code, *this);
    }
};

} // namespace

std::error_code lastSystemError() {
    return systemError(static_cast<int>(::GetLastError()));
}

std::error_code systemError(int error) {
    static const WindowsCategory category;
    return {error, category};
}
