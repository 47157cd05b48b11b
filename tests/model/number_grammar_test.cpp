#include "number_grammar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr ByteFault Malformed = ByteFault::Malformed;
constexpr ByteFault OutOfRange = ByteFault::OutOfRange;

struct ByteRow {
    std::string field;
    int byte;
};

// Well-formed numbers from 0 to 255: both modes give the number.
TEST(NumberGrammar, BytesReadAlikeInBothModes) {
    const ByteRow rows[] = {
        {"0", 0},
        {"218", 218},
        {"00218", 218},
        {"255", 255},
        {"+16", 16},
        {"-0", 0},
        {"$10", 16},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"0xdA", 218},
        {"$0000000000ff", 255},
        {"0b11011010", 218},
        {"0B0", 0},
        {"0b" + std::string(40, '0') + "11111111", 255},
        {std::string(40, '0') + "7", 7},
    };
    for (const ByteRow& row : rows) {
        SCOPED_TRACE(row.field);
        EXPECT_EQ(lenientByte(row.field), row.byte);
        const StrictByteReading strict = strictByte(row.field);
        EXPECT_EQ(strict.fault, ByteFault::None);
        EXPECT_EQ(strict.value, row.byte);
    }
}

struct RepairRow {
    std::string field;
    int lenient;
    ByteFault strict;
};

// What the settings file's reader repairs, segcode refuses, saying whether the field is no number
// at all or a number beyond a byte.
TEST(NumberGrammar, StrictModeRefusesWhatLenientModeRepairs) {
    const RepairRow rows[] = {
        // Numbers beyond a byte: the file keeps their low eight bits.
        {"256", 0, OutOfRange},
        {"300", 44, OutOfRange},
        {"-1", 255, OutOfRange},
        {"-255", 1, OutOfRange},
        {"$1FF", 255, OutOfRange},
        {"0b100000001", 1, OutOfRange},
        {"2147483647", 255, OutOfRange},
        {"-2147483648", 0, OutOfRange},
        {"$FFFFFFFF", 255, OutOfRange},
        {"0b" + std::string(32, '1'), 255, OutOfRange},
        // Beyond each form's range: a malformed field in the file.
        {"2147483648", 0, OutOfRange},
        {"-2147483649", 0, OutOfRange},
        {"99999999999999999999", 0, OutOfRange},
        {"$100000001", 0, OutOfRange},
        {"0b1" + std::string(32, '0'), 0, OutOfRange},
        // No number at all.
        {"", 0, Malformed},
        {"$", 0, Malformed},
        {"0x", 0, Malformed},
        {"0b", 0, Malformed},
        {"-", 0, Malformed},
        {"+", 0, Malformed},
        {"--1", 0, Malformed},
        {"+-1", 0, Malformed},
        {"-$10", 0, Malformed},
        {"+0x10", 0, Malformed},
        {"-0b1", 0, Malformed},
        {"$-1", 0, Malformed},
        {"00x5", 0, Malformed},
        {"00b1", 0, Malformed},
        {"0b2", 0, Malformed},
        {"0b1a", 0, Malformed},
        {"0x1G", 0, Malformed},
        {"1.5", 0, Malformed},
        {"1,5", 0, Malformed},
        {"12a", 0, Malformed},
        {" 5", 0, Malformed},
        {"5 ", 0, Malformed},
        {"0o17", 0, Malformed},
        {"Q3", 0, Malformed},
        {"99999999999999999999x", 0, Malformed},
        {"\xC0\x31", 0, Malformed},
    };
    for (const RepairRow& row : rows) {
        SCOPED_TRACE(row.field);
        EXPECT_EQ(lenientByte(row.field), row.lenient);
        EXPECT_EQ(strictByte(row.field).fault, row.strict);
    }
}

// The whole value, beyond what a byte shows, at the edges of each form's range.
TEST(NumberGrammar, RangeOfEachForm) {
    using Kind = NumberReading::Kind;
    struct Row {
        const char* field;
        Kind kind;
        long long value;
    };
    const Row rows[] = {
        {"2147483647", Kind::Value, 2147483647},
        {"+2147483647", Kind::Value, 2147483647},
        {"2147483648", Kind::OutOfRange, 0},
        {"-2147483648", Kind::Value, -2147483648LL},
        {"-2147483649", Kind::OutOfRange, 0},
        {"0000000000002147483647", Kind::Value, 2147483647},
        {"$FFFFFFFF", Kind::Value, 0xFFFFFFFFLL},
        {"x100000000", Kind::OutOfRange, 0},
        {"0x000000000FFFFFFFF", Kind::Value, 0xFFFFFFFFLL},
        {"0b11111111111111111111111111111111", Kind::Value, 0xFFFFFFFFLL},
        {"0b100000000000000000000000000000000", Kind::OutOfRange, 0},
        {"12a", Kind::Malformed, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        const NumberReading reading = readNumber(row.field);
        EXPECT_EQ(reading.kind, row.kind);
        if (row.kind == Kind::Value) {
            EXPECT_EQ(reading.value, row.value);
        }
    }
}

} // namespace
