#include "number_grammar.h"

#include "input_error.h"
#include "message_text.h"

namespace {

constexpr std::int64_t LargestDecimal = 2147483647;
constexpr std::int64_t LargestDecimalMagnitudeBelowZero = 2147483648;
// Ten digits hold every decimal number in range, so counting stops any overflow of the value.
constexpr int MaxDecimalDigits = 10;
constexpr int MaxHexDigits = 8;
constexpr int MaxBinaryDigits = 32;

int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

NumberReading malformed() {
    return {NumberReading::Kind::Malformed, 0};
}

NumberReading outOfRange() {
    return {NumberReading::Kind::OutOfRange, 0};
}

// One or more digits of the base with at most maxDigits of them significant. A field with too
// many digits is still scanned to its end, so that a stray character makes it malformed.
NumberReading digitRun(std::string_view digits, int base, int maxDigits) {
    if (digits.empty())
        return malformed();
    std::int64_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base)
            return malformed();
        if (value != 0 || digit != 0)
            ++significant;
        if (significant <= maxDigits)
            value = value * base + digit;
    }
    if (significant > maxDigits)
        return outOfRange();
    return {NumberReading::Kind::Value, value};
}

NumberReading signedDecimal(std::string_view field) {
    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+'))
        field.remove_prefix(1);
    NumberReading reading = digitRun(field, 10, MaxDecimalDigits);
    if (reading.kind != NumberReading::Kind::Value)
        return reading;
    if (reading.value > (negative ? LargestDecimalMagnitudeBelowZero : LargestDecimal))
        return outOfRange();
    if (negative)
        reading.value = -reading.value;
    return reading;
}

} // namespace

NumberReading readNumber(std::string_view field) {
    if (field.starts_with("0x") || field.starts_with("0X"))
        return digitRun(field.substr(2), 16, MaxHexDigits);
    // In the settings file a 0b field used to be malformed, and the mask stored for a malformed
    // field is the reader's own choice; storing its value stays within the file's rules and lets
    // the file take the binary form typed input takes.
    if (field.starts_with("0b") || field.starts_with("0B"))
        return digitRun(field.substr(2), 2, MaxBinaryDigits);
    if (field.starts_with('$') || field.starts_with('x') || field.starts_with('X'))
        return digitRun(field.substr(1), 16, MaxHexDigits);
    return signedDecimal(field);
}

std::uint8_t lenientByte(std::string_view field) {
    const NumberReading reading = readNumber(field);
    return reading.kind == NumberReading::Kind::Value
               ? static_cast<std::uint8_t>(reading.value & 0xFF)
               : 0;
}

StrictByteReading strictByte(std::string_view field) {
    const NumberReading reading = readNumber(field);
    if (reading.kind == NumberReading::Kind::Malformed)
        return {0, ByteFault::Malformed};
    if (reading.kind == NumberReading::Kind::OutOfRange || reading.value < 0 || reading.value > 255)
        return {0, ByteFault::OutOfRange};
    return {static_cast<std::uint8_t>(reading.value), ByteFault::None};
}

std::uint8_t parseByte(std::string_view field) {
    const StrictByteReading byte = strictByte(field);
    if (byte.fault == ByteFault::Malformed) {
        throw InputError(quoted(field) +
                         " is not a byte; give it in decimal, in hexadecimal after 0x or $, or "
                         "in binary after 0b");
    }
    if (byte.fault == ByteFault::OutOfRange)
        throw InputError(quoted(field) + " is out of range; a byte is 0 to 255");
    return byte.value;
}
