// The digits of a clock module whose points light its colon: how a front-end's text names them,
// how they are read from "2" or "2,3", and the error of a ':' that cannot be shown on them. Where
// a text's ':' falls is text_listing.h's business.
#pragma once

#include "input_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The digits whose points light a display's colon, counting from the left, 1 first: one on
// modules whose colon is the point of a digit, two where each of its dots is the point of a digit
// of its own. Empty for a display with no colon.
using ColonDigits = std::vector<std::size_t>;

// What keeps a text's ':' from showing on the colon digits it was given.
enum class ColonFault {
    // No colon digits were given.
    NoColonDigits,
    // The ':' follows a digit that is not a colon digit; digit 0 when it follows none.
    AfterOtherDigit,
    // A colon digit lies beyond the text's digits, or is 0.
    DigitOffDisplay,
    // A colon digit's point is a '.' of the text as well.
    PointShared,
};

// The InputError of a ':' that cannot be shown. Its message says what is wrong in terms of the
// text alone; a front-end that has its own name for the colon digits can word it from the fields.
class ColonError : public InputError {
public:
    ColonError(ColonFault fault, std::size_t digit, std::size_t digitCount);

    ColonFault fault;
    // The digit the fault is about, from 1 on the left: the one the ':' follows, or the colon digit
    // that is off the display or whose point is shared.
    std::size_t digit;
    // How many digits the text takes, blank ones included.
    std::size_t digitCount;
};

// The colon digits as a sentence names them: "digit 2", "digits 2 and 3".
std::string colonDigitNames(const ColonDigits& colon);

// A ':' that cannot be shown on the colon digits given, in a front-end's terms: fieldName is its
// name for the colon digits ("--colon"), and needed what follows "':' needs " when none were given
// (how to give them). A fault that the colon digits cannot name is worded as the error is.
std::string colonFaultText(const ColonError& error, const ColonDigits& colon,
                           std::string_view fieldName, std::string_view needed);

// Colon digits written as one or two numbers from 1 to 255 separated by a comma, "2" or "2,3", the
// same digit not twice. Text that is not such throws InputError, worded without a front-end's name
// for the field.
ColonDigits readColonDigits(std::string_view text);
