#include "wiring_report.h"

#include "export_formats.h"
#include "glyph_font.h"
#include "settings_file.h"
#include "spoken_list.h"
#include "usage_error.h"

#include <algorithm>
#include <bit>

namespace {

char segmentLetter(Segment s) {
    return static_cast<char>('a' + s);
}

// The segments whose masks hold port bit k.
SegmentSet segmentsOnBit(const SegmentMaskTable& masks, int k) {
    SegmentSet segments = 0;
    for (Segment s = 0; s < SegmentCount; ++s) {
        if ((masks[s] >> k) & 1)
            segments |= static_cast<SegmentSet>(1u << s);
    }
    return segments;
}

// "a and d", "a, b and d".
std::string segmentList(SegmentSet segments) {
    const std::string letters = segmentLetters(segments);
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < letters.size(); ++i)
        names.push_back(std::string_view(letters).substr(i, 1));
    return spokenList(names);
}

std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

std::string wiringTable(const PortWiring& wiring) {
    std::string text = "segment  port bits  mask\n";
    for (Segment s = 0; s < SegmentCount; ++s) {
        const std::string mask = std::to_string(wiring.masks[s]);
        text += padded(std::string(1, segmentLetter(s)), 9) +
                padded(portBitNames(wiring.masks[s], "+"), 11) + std::string(4 - mask.size(), ' ') +
                mask + '\n';
    }
    text += wiring.invert ? "Invert on: a segment lights on a low bit.\n"
                          : "Invert off: a segment lights on a high bit.\n";
    return text + wiringWarnings(wiring.masks);
}

std::string masksText(const SegmentMaskTable& masks) {
    std::string text;
    for (Segment s = 0; s < SegmentCount; ++s)
        text += (s == 0 ? "" : ",") + std::to_string(masks[s]);
    return text;
}

} // namespace

WiringFormat wiringFormatNamed(std::string_view name) {
    std::vector<std::string_view> known;
    for (const WiringFormatName& entry : WiringFormatNames) {
        if (entry.name == name)
            return entry.format;
        known.push_back(entry.name);
    }
    throw UsageError("unknown format '" + std::string(name) + "'; the formats are " +
                     spokenList(known));
}

std::string wiringFormatHelp() {
    std::string text;
    for (const WiringFormatName& entry : WiringFormatNames)
        text += "                   " + padded(std::string(entry.name), 7) +
                std::string(entry.summary) + '\n';
    return text;
}

std::string wiringWarnings(const SegmentMaskTable& masks) {
    std::string text;
    for (int k = 0; k < 8; ++k) {
        const SegmentSet driven = segmentsOnBit(masks, k);
        const std::string bit = "Q" + std::to_string(k);
        if (driven == 0)
            text += "warning: " + bit + " drives no segment\n";
        else if (std::popcount(driven) > 1)
            text += "warning: " + bit + " drives " + segmentList(driven) + " together\n";
    }
    for (Segment s = 0; s < SegmentCount; ++s) {
        const std::string segment = std::string("segment ") + segmentLetter(s);
        if (masks[s] == 0)
            text += "warning: " + segment + " has no port bit and never lights\n";
        else if (std::popcount(masks[s]) > 1)
            text += "warning: " + segment + " has several port bits, " +
                    portBitNames(masks[s], "+") + '\n';
    }
    return text;
}

std::string wiringOrder(const SegmentMaskTable& masks) {
    std::string text = "order:";
    for (Segment s = 0; s < SegmentCount; ++s) {
        if (std::popcount(masks[s]) > 1) {
            throw UsageError(std::string("the wiring has no order: form, since segment ") +
                             segmentLetter(s) + " has several port bits (" +
                             portBitNames(masks[s], "+") + ")");
        }
    }
    for (int k = 0; k < 8; ++k) {
        const SegmentSet driven = segmentsOnBit(masks, k);
        if (std::popcount(driven) > 1) {
            throw UsageError("the wiring has no order: form, since Q" + std::to_string(k) +
                             " drives " + segmentList(driven) + " together");
        }
        text += driven == 0 ? '-' : segmentLetter(std::countr_zero(driven));
    }
    return text;
}

std::string wiringReport(const PortWiring& wiring, WiringFormat format) {
    switch (format) {
    case WiringFormat::Masks:
        return masksText(wiring.masks) + '\n';
    case WiringFormat::Order:
        return wiringOrder(wiring.masks) + '\n';
    case WiringFormat::Sav:
        return SettingsText(wiring.masks, wiring.invert);
    case WiringFormat::Json:
        return wiringJson(wiring);
    default:
        return wiringTable(wiring);
    }
}
