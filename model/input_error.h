// The error the parsers of this library and of codes/ raise for input they cannot read: segment
// letters, a wiring, a number, a text to show. Its message is one line about the input alone,
// with any user text in it quoted by message_text.h; naming the option or operand it came from,
// and deciding what follows, is left to the front-end that catches it.
#pragma once

#include <stdexcept>
#include <string>

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};
