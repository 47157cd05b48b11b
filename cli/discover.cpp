#include "discover.h"

#include "byte_text.h"
#include "discovery.h"
#include "message_text.h"
#include "usage_error.h"
#include "wiring_text.h"

#include <istream>
#include <optional>
#include <ostream>

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The next line without its line end, read a character at a time so that no more than
// MaxAnswerLength characters are ever kept; false at the end of the answers.
bool readAnswer(std::istream& answers, std::string& line, int k) {
    line.clear();
    std::istream::sentry sentry(answers, true);
    if (!sentry)
        return false;
    std::streambuf& buffer = *answers.rdbuf();
    for (int ch = buffer.sbumpc(); ch != '\n'; ch = buffer.sbumpc()) {
        if (ch == std::char_traits<char>::eof()) {
            answers.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (line.size() == MaxAnswerLength) {
            throw UsageError("the answer for " + portBitName(k) + " is longer than " +
                             std::to_string(MaxAnswerLength) + " bytes: " + quoted(line));
        }
        line += static_cast<char>(ch);
    }
    return true;
}

// The segments an answer names: none for '-', one for a letter; nullopt when it is neither.
std::optional<SegmentSet> answeredSegment(std::string_view answer) {
    if (answer == "-")
        return SegmentSet{0};
    if (answer.size() != 1)
        return std::nullopt;
    const std::optional<Segment> segment = segmentNamed(answer[0]);
    if (!segment)
        return std::nullopt;
    return segmentBit(*segment);
}

std::string question(int k, bool invert, bool onBoard) {
    const std::uint8_t code = discoveryByte(k, invert);
    const std::string byte =
        hexText(code) + " (" + std::to_string(code) + ", " + binaryText(code) + ")";
    return portBitName(k) +
           (onBoard ? ": the board shows " + byte + "." : ": put " + byte + " on the port.") +
           " Which segment lights (a-h, or - for none)?";
}

} // namespace

SegmentMaskTable discoverWiring(std::istream& answers, bool answersFromTerminal,
                                std::ostream& prompts, bool invert, DisplayView view,
                                const PortShow& showOnPort) {
    SegmentMaskTable masks{};
    for (int k = 0; k < PortBitCount; ++k) {
        if (showOnPort)
            showOnPort(discoveryByte(k, invert));
        std::optional<SegmentSet> seen;
        while (!seen) {
            // A person types the answer after the question; answers from elsewhere bring no line
            // end of their own, so the question ends its line.
            prompts << question(k, invert, static_cast<bool>(showOnPort))
                    << (answersFromTerminal ? ' ' : '\n') << std::flush;
            std::string line;
            if (!readAnswer(answers, line, k))
                throw UsageError("the answers ended before " + portBitName(k) +
                                 "'s; no wiring found");
            const std::string_view answer = trimmed(line);
            seen = answeredSegment(answer);
            if (seen)
                break;
            const std::string fault = quoted(answer) + " for " + portBitName(k) +
                                      " is not a segment; answer a to h, or - for none";
            if (!answersFromTerminal)
                throw UsageError(fault);
            prompts << "segcode: " << fault << '\n';
        }
        const SegmentMaskTable before = masks;
        const SegmentSet wiredBefore = addDiscoveredBit(masks, k, *seen, view);
        for (Segment s = 0; s < SegmentCount; ++s) {
            if (contains(wiredBefore, s)) {
                prompts << "segcode: warning: segment " << segmentLetter(s) << " lights for "
                        << portBitNames(before[s], "+") << " and " << portBitName(k)
                        << "; all of them drive it\n";
            }
        }
    }
    return masks;
}
