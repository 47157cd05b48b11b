// Feeds arbitrary text to each of the input parsers of the model and the code library, and the
// same bytes split at NUL bytes to segcode's command line. An InputError or a UsageError is a
// parser's normal answer to bad input; any other exception, a crash or a sanitizer report is a
// fault. What a parser accepts must also survive being printed back in its own forms, and every
// message must show as one line.
#include "byte_text.h"
#include "code_listing.h"
#include "command_line.h"
#include "input_error.h"
#include "message_text.h"
#include "number_grammar.h"
#include "port_wiring.h"
#include "segments.h"
#include "text_listing.h"
#include "usage_error.h"
#include "wiring_text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool holds, const char* what, std::string_view input) {
    if (holds)
        return;
    std::fprintf(stderr, "%s, for input \"%.*s\"\n", what, static_cast<int>(input.size()),
                 input.data());
    std::abort();
}

// A message as segcode prints it: one line, whatever the input held.
void requireOneLine(const char* message, std::string_view input) {
    const std::string shown = shownText(message);
    require(std::none_of(shown.begin(), shown.end(),
                         [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }),
            "a message shows a control character", input);
}

// The parser's result, or nothing when it rejected the text with an InputError or a UsageError.
template <typename Parse> auto accepted(Parse parse) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const InputError& error) {
        requireOneLine(error.what(), "");
        return std::nullopt;
    } catch (const UsageError& error) {
        requireOneLine(error.what(), "");
        return std::nullopt;
    }
}

// segcode reads its letters, prefixes and hexadecimal digits in either case.
std::string inCase(std::string_view text, int (*change)(int)) {
    std::string changed(text);
    for (char& ch : changed)
        ch = static_cast<char>(change(static_cast<unsigned char>(ch)));
    return changed;
}

std::string prefixedHex(std::string_view prefix, std::uint8_t value, const char* digitsFormat) {
    char digits[3];
    std::snprintf(digits, sizeof digits, digitsFormat, value);
    return std::string(prefix) + digits;
}

void checkByte(std::string_view input) {
    const std::optional<std::uint8_t> byte = accepted([&] { return parseByte(input); });
    if (!byte)
        return;
    const std::string forms[] = {
        std::to_string(*byte),
        prefixedHex("0x", *byte, "%02X"),
        prefixedHex("$", *byte, "%x"),
        binaryText(*byte),
    };
    for (const std::string& form : forms)
        require(parseByte(form) == *byte, "a byte printed back reads differently", input);
    for (auto change : {::toupper, ::tolower}) {
        require(parseByte(inCase(input, change)) == *byte,
                "a byte reads differently in another case", input);
    }

    // Any byte form serves as a mask, so eight of them are a wiring, unless they make it longer
    // than any wiring may be.
    std::string eight(input);
    for (int i = 1; i < SegmentCount; ++i)
        eight += "," + std::string(input);
    SegmentMaskTable same;
    same.fill(*byte);
    const std::optional<SegmentMaskTable> read = accepted([&] { return parseWiring(eight); });
    if (longerThan(eight, MaxWiringLength))
        require(!read, "a wiring longer than the limit is read", input);
    else
        require(read == same, "eight copies of a byte do not read as a wiring of that mask", input);
}

void checkWiring(std::string_view input) {
    const std::optional<SegmentMaskTable> wiring = accepted([&] { return parseWiring(input); });
    if (!wiring)
        return;
    std::string decimal;
    std::string named;
    for (std::uint8_t mask : *wiring) {
        const std::string separator = decimal.empty() ? "" : ",";
        decimal += separator + std::to_string(mask);
        named +=
            separator + (std::has_single_bit(mask) ? "Q" + std::to_string(std::countr_zero(mask))
                                                   : std::to_string(mask));
    }
    require(parseWiring(decimal) == *wiring, "a wiring printed as masks reads differently", input);
    require(parseWiring(named) == *wiring, "a wiring printed with bit names reads differently",
            input);
    // A wiring reads the same in either case, the "order:" keyword included.
    for (auto change : {::toupper, ::tolower}) {
        require(parseWiring(inCase(input, change)) == *wiring,
                "a wiring reads differently in another case", input);
    }
    // A wiring of distinct single bits can be written as an order, and reads back the same.
    if (const std::optional<std::string> order = wiringOrder(*wiring).text) {
        require(parseWiring(*order) == *wiring, "a wiring printed as an order reads differently",
                input);
    }
}

void checkSegmentLetters(std::string_view input) {
    const std::optional<SegmentSet> segments = accepted([&] { return parseSegmentLetters(input); });
    if (!segments)
        return;
    require(static_cast<std::size_t>(std::popcount(*segments)) == input.size(),
            "segment letters do not light one segment each", input);
    require(parseSegmentLetters(segmentLetters(*segments)) == *segments,
            "segment letters printed back read differently", input);
    for (auto change : {::toupper, ::tolower}) {
        require(parseSegmentLetters(inCase(input, change)) == *segments,
                "segment letters read differently in another case", input);
    }
}

// Each digit's byte decodes to its segments, and the digits' glyphs spell the text.
void checkDigits(const CodeListing& listing, std::string_view input) {
    std::string shown;
    for (const ListingEntry& entry : listing.entries) {
        shown += entry.glyph;
        require(decodeByte(listing.wiring.masks, entry.code, listing.wiring.invert) ==
                    entry.segments,
                "a digit's byte does not decode to its segments", input);
    }
    require(shown == input, "the digits do not show the text", input);
}

// The text command on the default wiring: the digits show the text's characters in order, a
// width pads it with blank digits on the left, and a ':' that is shown lights the point of every
// colon digit.
void checkText(std::string_view input) {
    for (const bool invert : {false, true}) {
        const PortWiring wiring{DefaultSegmentMask, invert};
        const std::optional<CodeListing> listing =
            accepted([&] { return textListing(input, std::nullopt, wiring, DisplayView{}); });
        if (!listing)
            continue;
        checkDigits(*listing, input);

        const std::size_t width = input.size() + 2;
        const CodeListing padded = textListing(input, width, wiring, DisplayView{});
        require(padded.entries.size() == width, "the digits do not fill the width", input);
        const std::size_t blanks = width - listing->entries.size();
        for (std::size_t i = 0; i < width; ++i) {
            const ListingEntry& entry = padded.entries[i];
            const bool same = i < blanks ? entry.glyph == "blank" && entry.segments == 0
                                         : entry.glyph == listing->entries[i - blanks].glyph &&
                                               entry.code == listing->entries[i - blanks].code;
            require(same, "the padded text differs from the text", input);
        }
    }

    const PortWiring wiring{DefaultSegmentMask, false};
    for (const ColonDigits& colon : {ColonDigits{2}, ColonDigits{3, 2}}) {
        const std::optional<CodeListing> listing = accepted(
            [&] { return textListing(input, std::nullopt, wiring, DisplayView{}, colon); });
        if (!listing)
            continue;
        checkDigits(*listing, input);
        if (input.find(':') == std::string_view::npos)
            continue;
        for (const std::size_t digit : colon) {
            require((listing->entries[digit - 1].segments & PointSegment) != 0,
                    "a colon digit's point is dark", input);
        }
    }
}

void checkCommandLine(std::string_view input) {
    std::vector<std::string> args;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    accepted([&] { return parseCommandLine(args); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkByte(input);
    checkWiring(input);
    checkSegmentLetters(input);
    checkText(input);
    checkCommandLine(input);
    return 0;
}
