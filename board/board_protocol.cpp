#include "board_protocol.h"

#include "byte_text.h"

#include <algorithm>

namespace {

constexpr unsigned BaudRates[] = {300,   600,    1200,   2400,   4800,   9600,   19200,   38400,
                                  57600, 115200, 230400, 460800, 500000, 921600, 1000000, 2000000};

std::optional<unsigned> hexDigitValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return std::nullopt;
}

bool startsWithWord(std::string_view line, std::string_view word) {
    return line.size() > word.size() && line.substr(0, word.size()) == word &&
           line[word.size()] == ' ';
}

} // namespace

std::span<const unsigned> supportedBaudRates() {
    return BaudRates;
}

bool isSupportedBaudRate(unsigned baud) {
    return std::find(std::begin(BaudRates), std::end(BaudRates), baud) != std::end(BaudRates);
}

std::string supportedBaudRateList() {
    std::string list;
    const std::size_t count = std::size(BaudRates);
    for (std::size_t i = 0; i < count; ++i)
        list += (i == 0 ? "" : i + 1 == count ? " and " : ", ") + std::to_string(BaudRates[i]);
    return list;
}

std::string boardGreeting() {
    return std::string(BoardGreetingName) + ' ' + std::to_string(BoardProtocolVersion);
}

std::string boardPutRequest(std::uint8_t byte) {
    return hexDigits(byte) + '\n';
}

std::string boardAnswer(std::uint8_t byte) {
    return std::string(BoardAnswerWord) + ' ' + hexDigits(byte);
}

std::optional<int> greetingVersion(std::string_view line) {
    const std::size_t start = line.rfind(BoardGreetingName);
    if (start == std::string_view::npos)
        return std::nullopt;
    line.remove_prefix(start);
    if (!startsWithWord(line, BoardGreetingName))
        return std::nullopt;
    const std::string_view rest = line.substr(BoardGreetingName.size() + 1);
    const std::string_view digits = rest.substr(0, rest.find(' '));
    // A version of more than four digits is no version this program could meet.
    if (digits.empty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    int version = 0;
    for (const char ch : digits)
        version = version * 10 + (ch - '0');
    return version;
}

std::optional<std::uint8_t> answeredByte(std::string_view line) {
    if (!startsWithWord(line, BoardAnswerWord) || line.size() != BoardAnswerWord.size() + 3)
        return std::nullopt;
    const std::optional<unsigned> high = hexDigitValue(line[line.size() - 2]);
    const std::optional<unsigned> low = hexDigitValue(line.back());
    if (!high || !low)
        return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

bool isBoardComplaint(std::string_view line) {
    return line.substr(0, BoardComplaintWord.size()) == BoardComplaintWord;
}
