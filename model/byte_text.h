// A byte written out as people and toolchains read it: upper-case hexadecimal with or without its
// "0x", and binary. The readout, the listings and the exports all write bytes through these, so a
// byte reads the same wherever it is shown.
#pragma once

#include <cstdint>
#include <string>

// Two upper-case hexadecimal digits, "0A".
std::string hexDigits(std::uint8_t value);

// "0x" and hexDigits, "0x0A".
std::string hexText(std::uint8_t value);

// "0b" and eight binary digits, Q7 first.
std::string binaryText(std::uint8_t value);
