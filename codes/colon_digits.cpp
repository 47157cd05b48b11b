#include "colon_digits.h"

#include "message_text.h"
#include "number_grammar.h"

#include <algorithm>

namespace {

std::string colonMessage(ColonFault fault, std::size_t digit, std::size_t digitCount) {
    const std::string number = std::to_string(digit);
    switch (fault) {
    case ColonFault::NoColonDigits:
        return "':' takes no digit of its own and needs the digits whose points light the colon";
    case ColonFault::AfterOtherDigit:
        if (digit == 0)
            return "the colon falls before digit 1, where no digit's point can light it";
        return "the colon falls after digit " + number + ", whose point does not light it";
    case ColonFault::DigitOffDisplay:
        return "the colon is on digit " + number + ", and the text takes " +
               std::to_string(digitCount) + " digits";
    case ColonFault::PointShared:
        return "the point of digit " + number +
               " is both a '.' and the colon; on such a module the two are one LED";
    }
    return {};
}

} // namespace

ColonError::ColonError(ColonFault fault, std::size_t digit, std::size_t digitCount)
    : InputError(colonMessage(fault, digit, digitCount)), fault(fault), digit(digit),
      digitCount(digitCount) {}

std::string colonDigitNames(const ColonDigits& colon) {
    std::vector<std::string> numbers;
    for (const std::size_t digit : colon)
        numbers.push_back(std::to_string(digit));
    return std::string(colon.size() == 1 ? "digit " : "digits ") +
           spokenList({numbers.begin(), numbers.end()});
}

std::string colonFaultText(const ColonError& error, const ColonDigits& colon,
                           std::string_view fieldName, std::string_view needed) {
    const std::string said = std::string(fieldName) + " says " + colonDigitNames(colon);
    switch (error.fault) {
    case ColonFault::NoColonDigits:
        return "':' needs " + std::string(needed);
    case ColonFault::AfterOtherDigit:
        if (error.digit == 0)
            return "the colon falls before digit 1; " + said;
        return "the colon falls after digit " + std::to_string(error.digit) + "; " + said;
    case ColonFault::DigitOffDisplay:
        return said + ", and the text takes " + std::to_string(error.digitCount) + " digits";
    case ColonFault::PointShared:
        break;
    }
    return error.what();
}

ColonDigits readColonDigits(std::string_view text) {
    ColonDigits colon;
    for (std::string_view rest = text;;) {
        const std::size_t comma = rest.find(',');
        const StrictByteReading digit = strictByte(rest.substr(0, comma));
        if (digit.fault != ByteFault::None || digit.value == 0 || colon.size() == 2) {
            throw InputError(quoted(text) +
                             " is not one or two digits from 1 to 255, such as 2 or 2,3");
        }
        if (std::find(colon.begin(), colon.end(), digit.value) != colon.end())
            throw InputError("digit " + std::to_string(digit.value) + " is given twice");
        colon.push_back(digit.value);
        if (comma == std::string_view::npos)
            return colon;
        rest.remove_prefix(comma + 1);
    }
}
