#include "wiring_text.h"

#include "input_error.h"
#include "message_text.h"
#include "number_grammar.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::string_view OrderPrefix = "order:";

std::optional<std::uint8_t> maskValue(std::string_view text) {
    if (const std::optional<int> bit = portBitNamed(text))
        return static_cast<std::uint8_t>(1u << *bit);
    const StrictByteReading byte = strictByte(text);
    if (byte.fault != ByteFault::None)
        return std::nullopt;
    return byte.value;
}

} // namespace

std::vector<std::string_view> commaFields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t comma = text.find(',');
        std::string_view field = text.substr(0, comma);
        if (!fields.empty())
            field = field.substr(std::min(field.find_first_not_of(' '), field.size()));
        if (comma != std::string_view::npos) {
            while (!field.empty() && field.back() == ' ')
                field.remove_suffix(1);
        }
        fields.push_back(field);
        if (comma == std::string_view::npos)
            return fields;
        text.remove_prefix(comma + 1);
    }
}

std::string portBitName(int k) {
    return "Q" + std::to_string(k);
}

std::optional<int> portBitNamed(std::string_view name) {
    if (name.size() == 2 && (name[0] == 'Q' || name[0] == 'q') && name[1] >= '0' && name[1] <= '7')
        return name[1] - '0';
    return std::nullopt;
}

std::string portBitNames(std::uint8_t bits, std::string_view separator) {
    if (bits == 0)
        return "none";
    std::string text;
    for (int k = 0; k < PortBitCount; ++k) {
        if (!((bits >> k) & 1))
            continue;
        if (!text.empty())
            text += separator;
        text += portBitName(k);
    }
    return text;
}

std::string wiringText(const SegmentMaskTable& masks) {
    std::string text;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (s > 0)
            text += ' ';
        text += segmentLetter(s);
        text += '=';
        text += portBitNames(masks[s], "+");
    }
    return text;
}

std::string masksText(const SegmentMaskTable& masks) {
    std::string text;
    for (Segment s = 0; s < SegmentCount; ++s)
        text += (s == 0 ? "" : ",") + std::to_string(masks[s]);
    return text;
}

WiringOrder wiringOrder(const SegmentMaskTable& masks) {
    const std::string missing = "the wiring has no order: form, since ";
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (std::popcount(masks[s]) > 1)
            return {std::nullopt, missing + "segment " + segmentLetter(s) +
                                      " has several port bits (" + portBitNames(masks[s], "+") +
                                      ")"};
    }
    std::string text(OrderPrefix);
    for (int k = 0; k < PortBitCount; ++k) {
        const SegmentSet driven = segmentsOnBit(masks, k);
        if (std::popcount(driven) > 1)
            return {std::nullopt,
                    missing + portBitName(k) + " drives " + segmentList(driven) + " together"};
        text += driven == 0 ? '-' : segmentLetter(std::countr_zero(driven));
    }
    return {text, std::string()};
}

SegmentMaskTable parseWiringOrder(std::string_view letters) {
    const std::vector<TextCharacter> characters = textCharacters(letters);
    if (characters.size() != static_cast<std::size_t>(PortBitCount)) {
        throw InputError("order: needs eight characters, the segment of each of Q0 to Q7 or - for "
                         "none, e.g. order:cehdafbg; got " +
                         std::to_string(characters.size()));
    }
    SegmentMaskTable masks{};
    for (int k = 0; k < PortBitCount; ++k) {
        const std::string_view character = letters.substr(0, characters[k].size);
        letters.remove_prefix(characters[k].size);
        if (character == "-")
            continue;
        const std::optional<Segment> segment =
            character.size() == 1 ? segmentNamed(character[0]) : std::nullopt;
        if (!segment) {
            throw InputError("order: " + quoted(character) + " for " + portBitName(k) +
                             " is not a segment; give a to h, or - for none");
        }
        std::uint8_t& mask = masks[*segment];
        if (mask != 0) {
            throw InputError("order: segment " + std::string(1, segmentLetter(*segment)) +
                             " stands for both " + portBitName(std::countr_zero(mask)) + " and " +
                             portBitName(k));
        }
        mask = static_cast<std::uint8_t>(1u << k);
    }
    return masks;
}

// Whether the text starts with "order:" in any case, as its letters may be in any case.
bool hasOrderPrefix(std::string_view text) {
    return text.size() >= OrderPrefix.size() &&
           std::equal(OrderPrefix.begin(), OrderPrefix.end(), text.begin(),
                      [](char want, char got) {
                          return want == (got >= 'A' && got <= 'Z' ? got - 'A' + 'a' : got);
                      });
}

SegmentMaskTable parseWiring(std::string_view text) {
    if (longerThan(text, MaxWiringLength)) {
        throw InputError("the wiring is longer than " + std::to_string(MaxWiringLength) +
                         " characters; give eight masks or an order: string");
    }
    if (hasOrderPrefix(text))
        return parseWiringOrder(text.substr(OrderPrefix.size()));
    const std::vector<std::string_view> fields = commaFields(text);
    SegmentMaskTable masks{};
    for (Segment s = 0; s < SegmentCount && s < static_cast<Segment>(fields.size()); ++s) {
        const std::optional<std::uint8_t> mask = maskValue(fields[s]);
        if (!mask) {
            throw InputError(quoted(fields[s]) + " for segment " + segmentLetter(s) +
                             " is not a mask; give 0 to 255 or Q0 to Q7");
        }
        masks[s] = *mask;
    }
    if (fields.size() != SegmentCount) {
        throw InputError("give eight masks for a to h separated by commas, e.g. "
                         "16,64,1,8,2,32,128,4; got " +
                         std::to_string(fields.size()));
    }
    return masks;
}

std::vector<WiringFault> wiringFaults(const SegmentMaskTable& masks) {
    using Kind = WiringFault::Kind;
    std::vector<WiringFault> faults;
    for (int k = 0; k < PortBitCount; ++k) {
        const SegmentSet driven = segmentsOnBit(masks, k);
        if (driven == 0)
            faults.push_back({Kind::BitDrivesNothing, k, portBitName(k) + " drives no segment"});
        else if (std::popcount(driven) > 1)
            faults.push_back({Kind::BitDrivesSeveral, k,
                              portBitName(k) + " drives " + segmentList(driven) + " together"});
    }
    for (Segment s = 0; s < SegmentCount; ++s) {
        const std::string segment = std::string("segment ") + segmentLetter(s);
        if (masks[s] == 0)
            faults.push_back(
                {Kind::SegmentHasNoBit, s, segment + " has no port bit and never lights"});
        else if (std::popcount(masks[s]) > 1)
            faults.push_back({Kind::SegmentHasSeveralBits, s,
                              segment + " has several port bits, " + portBitNames(masks[s], "+")});
    }
    return faults;
}

std::string wiringFaultLines(const SegmentMaskTable& masks, std::string_view prefix) {
    std::string lines;
    for (const WiringFault& fault : wiringFaults(masks))
        lines += std::string(prefix) + fault.text + '\n';
    return lines;
}
