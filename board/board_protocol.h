// The text protocol between this program and the firmware that puts bytes on a board's pins, as
// constants and pure functions: the lines each side sends, how the host reads the board's lines,
// how long it waits, and the serial speeds it sets. The firmware's source (codes/firmware.h) takes
// its lines and limits from here, and the host side (board_session.h) reads them with these
// functions, so the two cannot drift apart. Moving the bytes is left to others.
//
// Every line is ASCII. The host ends its lines in LF; the board ends its own in CR LF and takes a
// line ended by CR, LF or both, so that a person can talk to it from any serial terminal:
//   board: "Segmentor board 1"   the greeting, at start and whenever asked: name and version
//   host:  "?"                   asks for the greeting
//   host:  "DA"                  two hexadecimal digits: put this byte on the pins
//   board: "ok DA"               sent only once the pins show the byte
//   board: "error: ..."          a line the board could not read; it changes nothing
// The board ignores empty lines, so the host starts its request with one to end whatever
// half-line a person or an earlier program left in the board.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The time the host's side of the protocol is given: any steady clock, in milliseconds from any
// start, or a test's own count.
using BoardTime = std::chrono::milliseconds;

// The greeting's words before the version; the board names this program with them.
inline constexpr std::string_view BoardGreetingName = "Segmentor board";

// The version of the protocol this program and the firmware it writes speak. A board that greets
// with another is refused, so that a firmware of an older or newer program is reloaded rather
// than misread.
inline constexpr int BoardProtocolVersion = 1;

// What the host sends to ask for the greeting: an empty line, then "?".
inline constexpr std::string_view BoardHelloRequest = "\n?\n";

// The word that starts the board's answer to a byte.
inline constexpr std::string_view BoardAnswerWord = "ok";

// The board's answer to a line it cannot read; the host knows the board's complaints by the
// first word alone.
inline constexpr std::string_view BoardComplaint =
    "error: send two hexadecimal digits and a line end, or ?";
inline constexpr std::string_view BoardComplaintWord = "error:";

// The longest line the board reads; the rest of a longer line is dropped, and the line is
// answered with an error.
inline constexpr std::size_t BoardLineLength = 16;

// The longest line the host keeps of what a device sent, enough to show a person what answered.
inline constexpr std::size_t HostLineLength = 80;

// How long the host waits for the greeting from opening the port: an Arduino resets when its port
// is opened, and its boot loader waits up to two seconds before the firmware starts.
inline constexpr BoardTime GreetingTimeout{4000};

// How often the host asks for the greeting while it waits: a board that does not reset when its
// port is opened (a native USB board, a simulator) greets only when asked.
inline constexpr BoardTime HelloInterval{500};

// How long the host waits for the answer to a byte. Sending "DA" and reading "ok DA" takes about
// ten milliseconds at 9600 baud, so a board that is slower than this is not working.
inline constexpr BoardTime AnswerTimeout{1000};

// The serial speed the firmware uses unless asked for another.
inline constexpr unsigned DefaultBaudRate = 115200;

// The speeds that every system sets on its serial ports and that the Arduino cores take, slowest
// first.
std::span<const unsigned> supportedBaudRates();

bool isSupportedBaudRate(unsigned baud);

// "300, 600, ... and 2000000", for a message.
std::string supportedBaudRateList();

// "Segmentor board 1".
std::string boardGreeting();

// The host's request to put a byte: two upper-case hexadecimal digits and LF.
std::string boardPutRequest(std::uint8_t byte);

// "ok DA", the board's answer to the byte.
std::string boardAnswer(std::uint8_t byte);

// The protocol version a line names when it ends in a greeting of this program's board, whatever
// the version; nullopt for any other line. Bytes before the greeting are noise that a board's boot
// loader may send without a line end; words after the version are left for later versions.
std::optional<int> greetingVersion(std::string_view line);

// The byte a line confirms when it is an answer "ok XX"; nullopt for any other line.
std::optional<std::uint8_t> answeredByte(std::string_view line);

// Whether a line is one the board may send besides greetings and answers (an error); the host
// passes over such lines while it waits for the greeting, since they are its own board's.
bool isBoardComplaint(std::string_view line);
