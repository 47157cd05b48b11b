#include "byte_text.h"

std::string hexDigits(std::uint8_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0xF]};
}

std::string hexText(std::uint8_t value) {
    return "0x" + hexDigits(value);
}

std::string binaryText(std::uint8_t value) {
    std::string text = "0b";
    for (int bit = 7; bit >= 0; --bit)
        text += (value >> bit) & 1 ? '1' : '0';
    return text;
}
