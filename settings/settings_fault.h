// The reasons a settings file is refused that are no error of the operating system's, as
// std::error_code values beside the system's own, so that callers report every failure alike
// with message(). Which reason applies is decided where the file is read or written.
#pragma once

#include <system_error>
#include <type_traits>

enum class SettingsFault {
    NotRegularFile = 1,
    // A symbolic link on the way belongs to another user, so it is not followed.
    ForeignLink,
    // The file has further names (hard links), so writing into it would change another file too.
    SeveralNames,
};

template <> struct std::is_error_code_enum<SettingsFault> : std::true_type {};

std::error_code make_error_code(SettingsFault fault);
