#include "discover.h"

#include "glyph_font.h"
#include "usage_error.h"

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

// The segments an answer names: none for '-', one for a letter; nullopt when it is neither.
std::optional<SegmentSet> answeredSegment(std::string_view answer) {
    if (answer == "-")
        return SegmentSet{0};
    if (answer.size() != 1)
        return std::nullopt;
    const char letter = static_cast<char>(answer[0] | 0x20);
    if (letter < 'a' || letter > 'h')
        return std::nullopt;
    return static_cast<SegmentSet>(1u << (letter - 'a'));
}

std::string question(int k, bool invert) {
    SegmentModel port;
    port.PortByte = static_cast<std::uint8_t>(1u << k);
    const std::uint8_t code = OutputCode(port, invert);
    return "Q" + std::to_string(k) + ": put " + hexText(code) + " (" + std::to_string(code) + ", " +
           binaryText(code) + ") on the port. Which segment lights (a-h, or - for none)?";
}

} // namespace

SegmentMaskTable discoverWiring(std::istream& answers, bool answersFromTerminal,
                                std::ostream& prompts, bool invert, DisplayView view) {
    SegmentMaskTable masks{};
    for (int k = 0; k < 8; ++k) {
        std::optional<SegmentSet> seen;
        while (!seen) {
            // A person types the answer after the question; answers from elsewhere bring no line
            // end of their own, so the question ends its line.
            prompts << question(k, invert) << (answersFromTerminal ? ' ' : '\n') << std::flush;
            std::string line;
            if (!std::getline(answers, line))
                throw UsageError("the answers ended before Q" + std::to_string(k) +
                                 "'s; no wiring found");
            const std::string_view answer = trimmed(line);
            seen = answeredSegment(answer);
            if (seen)
                break;
            const std::string fault = "'" + std::string(answer) + "' for Q" + std::to_string(k) +
                                      " is not a segment; answer a to h, or - for none";
            if (!answersFromTerminal)
                throw UsageError(fault);
            prompts << "segcode: " << fault << '\n';
        }
        const SegmentSet segment = seenThrough(*seen, view);
        for (Segment s = 0; s < SegmentCount; ++s) {
            if (!(segment & (1u << s)))
                continue;
            if (masks[s] != 0) {
                prompts << "segcode: warning: segment " << static_cast<char>('a' + s)
                        << " lights for " << portBitNames(masks[s], "+") << " and Q" << k
                        << "; all of them drive it\n";
            }
            masks[s] |= static_cast<std::uint8_t>(1u << k);
        }
    }
    return masks;
}
