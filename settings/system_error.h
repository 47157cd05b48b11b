// The operating system's own error numbers as std::error_code values, so that every failure of a
// system call the settings code makes is reported alike with message(), and compares equal to
// the portable std::errc conditions. Which call failed, and what to do about it, is the caller's.
#pragma once

#include <system_error>

// The error the last failed system call left: errno, or GetLastError() on Windows.
std::error_code lastSystemError();

// An error number of the system's own kind: an errno value, or a Windows error code on Windows.
std::error_code systemError(int error);
