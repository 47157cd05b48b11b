// The one grammar for the numbers a wiring is written in: the fields of the settings file and the
// masks and bytes a person types to a front-end. The grammar tells what a field spells; the two
// modes tell what is made of it. The file's reader is lenient, because a hand-edited file must
// always load; typed input is strict, because a mistyped number is to be refused rather than
// guessed at. Cutting the text into fields is left to the callers.
#pragma once

#include <cstdint>
#include <string_view>

// What the grammar makes of one whole field.
struct NumberReading {
    enum class Kind {
        Value,      // a number within its form's range
        OutOfRange, // a number of a right form but beyond its form's range
        Malformed,  // no number at all
    };
    Kind kind = Kind::Malformed;
    // The number, for Kind::Value only.
    std::int64_t value = 0;
};

// Decimal digits after at most one sign, within -2147483648 to 2147483647; "$", "x", "X", "0x"
// or "0X" and at most eight significant hexadecimal digits; "0b" or "0B" and at most 32
// significant binary digits. Leading zeros are free; no sign stands before a prefix.
NumberReading readNumber(std::string_view field);

// Lenient mode, the settings file's: the low eight bits of the number in two's complement, and 0
// for a field that is malformed or out of range.
std::uint8_t lenientByte(std::string_view field);

// Why strict mode refused a field.
enum class ByteFault {
    None,
    Malformed,
    OutOfRange, // a number, but negative or above 255
};

struct StrictByteReading {
    std::uint8_t value = 0;
    ByteFault fault = ByteFault::None;
};

// Strict mode, typed input's: the number when it lies within 0 to 255, and a fault for every field
// that lenient mode would repair.
StrictByteReading strictByte(std::string_view field);

// strictByte for a byte given on its own; a fault throws InputError saying what a byte may be.
std::uint8_t parseByte(std::string_view field);
