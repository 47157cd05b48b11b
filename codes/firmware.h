// The program for a board that puts the bytes this program sends on eight of its pins, written
// as source for the board's own toolchain: an Arduino sketch that uses only the core's API, or a
// MicroPython main.py. Its protocol's lines and limits come from board_protocol.h, its one owner.
// The first comment says what the program does, which pin drives which port bit, the serial
// speed and how to load it. Loading it onto a board is left to the user's tools.
#pragma once

#include "formats.h"
#include "segment_code.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

enum class FirmwareFormat { Arduino, MicroPython };

// The board's pin numbers that drive Q0 to Q7, in that order.
using FirmwarePins = std::array<unsigned, PortBitCount>;

// The highest pin number; the Arduino core takes a pin as an 8-bit number.
inline constexpr unsigned HighestPin = 255;

// What the program is made for: its pins, and the serial speed of an Arduino sketch.
struct FirmwareRequest {
    FirmwarePins pins{};
    unsigned baud = 0;
};

using FirmwareWriter = std::string (*)(const FirmwareRequest&);
using FirmwareFormatRow = NamedFormat<FirmwareFormat, FirmwareWriter>;

// The formats of the program, in the order help and error messages list them.
std::span<const FirmwareFormatRow> firmwareFormats();

// Reads "2,3,4,5,6,7,8,9": eight decimal pin numbers from 0 to HighestPin, separated by commas,
// each given once. A fault throws InputError naming it.
FirmwarePins parseFirmwarePins(std::string_view text);

// Pins 0 and 1 are the serial line of the Uno, the Nano and the Mega, which the board then needs
// for the link itself: a sentence that says which of them drives which bit, or empty when
// neither is among the pins.
std::string serialLinePinNote(const FirmwarePins& pins);

// The program's source in the format.
std::string firmwareSource(const FirmwareRequest& request, FirmwareFormat format);
