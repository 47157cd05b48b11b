#include "firmware.h"

#include "board_protocol.h"
#include "input_error.h"
#include "message_text.h"
#include "source_comment.h"
#include "wiring_text.h"

#include <algorithm>
#include <vector>

namespace {

// The folder and file name arduino-cli takes the sketch under.
constexpr std::string_view SketchName = "segmentor_board";

// The width the first comment's sentences are wrapped to.
constexpr std::size_t CommentWidth = 88;

unsigned pinNumber(std::string_view field) {
    if (field.empty() ||
        !std::all_of(field.begin(), field.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        throw InputError(quoted(field) + " is no pin number");
    unsigned value = 0;
    for (const char ch : field) {
        value = value * 10 + static_cast<unsigned>(ch - '0');
        if (value > HighestPin)
            throw InputError("pin " + std::string(field) +
                             " is out of range: pins are numbered 0 to " +
                             std::to_string(HighestPin));
    }
    return value;
}

// "Pin 2 drives Q0, pin 3 Q1, ... and pin 9 Q7; ...".
std::string pinSentence(const FirmwarePins& pins) {
    std::string text;
    for (int k = 0; k < PortBitCount; ++k) {
        const std::string pin = std::to_string(pins[k]);
        text += k == 0
                    ? "Pin " + pin + " drives Q0"
                    : (k + 1 == PortBitCount ? " and pin " : ", pin ") + pin + ' ' + portBitName(k);
    }
    return text + "; all of them are low from the start.";
}

void appendWrapped(std::vector<std::string>& lines, const std::string& sentence) {
    const std::vector<std::string> wrapped = wrappedLines(sentence, CommentWidth);
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
}

std::string pinList(const FirmwarePins& pins) {
    std::string list;
    for (const unsigned pin : pins)
        list += (list.empty() ? "" : ", ") + std::to_string(pin);
    return list;
}

// The protocol in a few sentences, for a person at a serial terminal.
std::vector<std::string> protocolSentences(unsigned baud) {
    const std::string speed = baud ? " at " + std::to_string(baud) + " baud" : "";
    return wrappedLines("To try it from a serial terminal" + speed + ": the board greets with \"" +
                            boardGreeting() +
                            "\"; send two hexadecimal digits and a line end, such as DA, to put "
                            "that byte on the pins, and the board answers \"" +
                            boardAnswer(0xDA) +
                            "\" once the pins show it; send ? for the greeting again.",
                        CommentWidth);
}

std::string arduinoSketch(const FirmwareRequest& request) {
    const std::string baud = std::to_string(request.baud);
    std::vector<std::string> comment = {
        "Segmentor board firmware for any board with an Arduino core: it puts each byte that",
        "segmentor or segcode sends on eight pins, so that a display wired to them shows it.",
    };
    appendWrapped(comment, pinSentence(request.pins));
    comment.push_back("Serial: " + baud +
                      " baud, 8 data bits, no parity, 1 stop bit (segcode --baud " + baud + ").");
    appendWrapped(comment, serialLinePinNote(request.pins));
    const std::vector<std::string> loading = {
        "",
        "Load it with the Arduino IDE: open a new sketch, replace its text with this one, pick",
        "the board and its port, and press Upload. Or with arduino-cli: save this as",
        std::string(SketchName) + "/" + std::string(SketchName) + ".ino and run",
        "  arduino-cli compile --upload --fqbn arduino:avr:uno --port /dev/ttyACM0 " +
            std::string(SketchName),
        "with your board's name from 'arduino-cli board listall' and its port from",
        "'segcode ports'. Then: segcode encode abdeg --serial /dev/ttyACM0",
        "",
    };
    comment.insert(comment.end(), loading.begin(), loading.end());
    const std::vector<std::string> protocol = protocolSentences(request.baud);
    comment.insert(comment.end(), protocol.begin(), protocol.end());

    std::string text = blockComment(comment);
    text += "\n/* The pins that drive Q0 to Q7. */\n";
    text += "const uint8_t portPins[8] = {" + pinList(request.pins) + "};\n";
    text +=
        "\n/* The line coming in; the rest of a longer line is dropped and the line refused. */\n";
    text += "const uint8_t lineLength = " + std::to_string(BoardLineLength) + ";\n";
    text += R"(char line[lineLength];
uint8_t lineUsed = 0;
bool lineTooLong = false;

void greet() {
    Serial.print(")" +
            boardGreeting() + R"(\r\n");
}

int hexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

/* Sets the pins first, so that the answer means the display shows the byte. */
void showByte(uint8_t value) {
    for (uint8_t k = 0; k < 8; ++k)
        digitalWrite(portPins[k], ((value >> k) & 1) ? HIGH : LOW);
    const char digits[] = "0123456789ABCDEF";
    char answer[] = ")" +
            std::string(BoardAnswerWord) + R"( XX\r\n";
    answer[)" +
            std::to_string(BoardAnswerWord.size() + 1) + R"(] = digits[value >> 4];
    answer[)" +
            std::to_string(BoardAnswerWord.size() + 2) + R"(] = digits[value & 15];
    Serial.print(answer);
}

/* An empty line is no request, so that a line end alone clears what came before it. */
void takeLine() {
    if (lineTooLong) {
        Serial.print(")" +
            std::string(BoardComplaint) + R"(\r\n");
    } else if (lineUsed == 1 && line[0] == '?') {
        greet();
    } else if (lineUsed == 2 && hexValue(line[0]) >= 0 && hexValue(line[1]) >= 0) {
        showByte((uint8_t)(hexValue(line[0]) * 16 + hexValue(line[1])));
    } else if (lineUsed > 0) {
        Serial.print(")" +
            std::string(BoardComplaint) + R"(\r\n");
    }
    lineUsed = 0;
    lineTooLong = false;
}

void setup() {
    for (uint8_t k = 0; k < 8; ++k) {
        pinMode(portPins[k], OUTPUT);
        digitalWrite(portPins[k], LOW);
    }
    Serial.begin()" +
            baud + R"();
    greet();
}

void loop() {
    while (Serial.available() > 0) {
        const char ch = (char)Serial.read();
        if (ch == '\r' || ch == '\n')
            takeLine();
        else if (lineUsed < lineLength)
            line[lineUsed++] = ch;
        else
            lineTooLong = true;
    }
}
)";
    return text;
}

std::string microPythonMain(const FirmwareRequest& request) {
    std::vector<std::string> comment = {
        "Segmentor board firmware for MicroPython: it puts each byte that segmentor or segcode",
        "sends on eight pins, so that a display wired to them shows it.",
    };
    appendWrapped(comment, pinSentence(request.pins));
    const std::vector<std::string> rest = {
        "It talks over the board's USB serial port, where its REPL is, which takes any speed",
        "segcode sets; a board whose REPL runs on a UART behind a USB bridge (many ESP32",
        "boards) talks at that UART's " + std::to_string(DefaultBaudRate) +
            " baud, segcode's default.",
        "",
        "Load it with mpremote as the board's main.py, which runs at every start:",
        "  mpremote cp main.py :main.py + reset",
        "Then: segcode encode abdeg --serial /dev/ttyACM0 (the port from 'segcode ports').",
        "Ctrl-C stops it and gives the REPL back; mpremote does that by itself.",
        "",
    };
    comment.insert(comment.end(), rest.begin(), rest.end());
    const std::vector<std::string> protocol = protocolSentences(0);
    comment.insert(comment.end(), protocol.begin(), protocol.end());

    std::string text = lineComment(comment, "#");
    text += R"(
import sys
from machine import Pin

# The pins that drive Q0 to Q7.
PORT_PINS = ()" +
            pinList(request.pins) + R"()
# The line coming in; the rest of a longer line is dropped and the line refused.
LINE_LENGTH = )" +
            std::to_string(BoardLineLength) + R"(
GREETING = b")" +
            boardGreeting() + R"("
COMPLAINT = b")" +
            std::string(BoardComplaint) + R"("
HEX_DIGITS = b"0123456789ABCDEF"
LOWER_HEX_DIGITS = b"abcdef"

pins = [Pin(number, Pin.OUT, value=0) for number in PORT_PINS]


def send(line):
    sys.stdout.buffer.write(line + b"\r\n")


def hex_value(code):
    lower = LOWER_HEX_DIGITS.find(bytes([code]))
    return lower + 10 if lower >= 0 else HEX_DIGITS.find(bytes([code]))


# Sets the pins first, so that the answer means the display shows the byte.
def show_byte(value):
    for k, pin in enumerate(pins):
        pin.value((value >> k) & 1)
    send(b")" +
            std::string(BoardAnswerWord) +
            R"( " + bytes([HEX_DIGITS[value >> 4], HEX_DIGITS[value & 15]]))


# An empty line is no request, so that a line end alone clears what came before it.
def take_line(line, too_long):
    if too_long:
        send(COMPLAINT)
    elif line == b"?":
        greet()
    elif len(line) == 2 and hex_value(line[0]) >= 0 and hex_value(line[1]) >= 0:
        show_byte(hex_value(line[0]) * 16 + hex_value(line[1]))
    elif line:
        send(COMPLAINT)


def greet():
    send(GREETING)


def main():
    stdin = sys.stdin.buffer
    greet()
    line = b""
    too_long = False
    while True:
        ch = stdin.read(1)
        # The board's input never ends; anywhere else, its end ends the program.
        if not ch:
            break
        if ch in b"\r\n":
            take_line(line, too_long)
            line = b""
            too_long = False
        elif len(line) < LINE_LENGTH:
            line += ch
        else:
            too_long = True


main()
)";
    return text;
}

constexpr FirmwareFormatRow FirmwareFormats[] = {
    {"arduino", FirmwareFormat::Arduino, "a sketch for any Arduino core (the default)",
     arduinoSketch},
    {"micropython", FirmwareFormat::MicroPython, "a main.py for a MicroPython board",
     microPythonMain},
};

} // namespace

std::span<const FirmwareFormatRow> firmwareFormats() {
    return FirmwareFormats;
}

FirmwarePins parseFirmwarePins(std::string_view text) {
    const std::vector<std::string_view> fields = commaFields(text);
    if (fields.size() != PortBitCount)
        throw InputError("give eight pin numbers separated by commas, for Q0 to Q7; " +
                         quoted(text) + " has " + std::to_string(fields.size()));
    FirmwarePins pins{};
    for (int k = 0; k < PortBitCount; ++k) {
        pins[k] = pinNumber(fields[k]);
        for (int before = 0; before < k; ++before) {
            if (pins[before] == pins[k])
                throw InputError("pin " + std::to_string(pins[k]) + " is given for both " +
                                 portBitName(before) + " and " + portBitName(k));
        }
    }
    return pins;
}

std::string serialLinePinNote(const FirmwarePins& pins) {
    std::string drives;
    for (const unsigned serialPin : {0u, 1u}) {
        const auto found = std::find(pins.begin(), pins.end(), serialPin);
        if (found == pins.end())
            continue;
        const int k = static_cast<int>(found - pins.begin());
        drives += std::string(drives.empty() ? "" : " and ") + "pin " + std::to_string(serialPin) +
                  " drives " + portBitName(k);
    }
    if (drives.empty())
        return std::string();
    return "Pins 0 and 1 are the serial line of the Uno, the Nano and the Mega, and here " +
           drives + ": on those boards the display and the link would disturb each other.";
}

std::string firmwareSource(const FirmwareRequest& request, FirmwareFormat format) {
    return formatRow(firmwareFormats(), format).write(request);
}
