// The error segcode raises for a command line it cannot act on. Its message is the one line
// printed after "segcode: " on standard error; the program then exits with status 2.
#pragma once

#include <stdexcept>
#include <string>

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};
