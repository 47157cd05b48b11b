#include "wiring_report.h"

#include "exports.h"
#include "input_error.h"
#include "segments.h"
#include "settings_file.h"
#include "wiring_text.h"

#include <algorithm>

namespace {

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

std::string masksLine(const PortWiring& wiring) {
    return masksText(wiring.masks) + '\n';
}

std::string orderLine(const PortWiring& wiring) {
    const WiringOrder order = wiringOrder(wiring.masks);
    if (!order.text)
        throw InputError(order.missing);
    return *order.text + '\n';
}

std::string settingsBytes(const PortWiring& wiring) {
    return settingsText(wiring.masks, wiring.invert);
}

constexpr WiringFormatRow WiringFormats[] = {
    {"text", WiringFormat::Text,
     "a table of segment, port bits and mask, then warnings (the default)", wiringTable},
    {"masks", WiringFormat::Masks, "the eight masks of a to h, 16,64,1,8,2,32,128,4", masksLine},
    {"order", WiringFormat::Order, "the segment of each of Q0 to Q7, order:cehdafbg", orderLine},
    {"sav", WiringFormat::Sav, "the exact bytes of the window's settings file", settingsBytes},
    {"json", WiringFormat::Json, "masks, order, Invert choice and warnings as JSON", wiringJson},
};

} // namespace

std::span<const WiringFormatRow> wiringFormats() {
    return WiringFormats;
}

std::string wiringWarnings(const SegmentMaskTable& masks) {
    return wiringFaultLines(masks, "warning: ");
}

std::string wiringReport(const PortWiring& wiring, WiringFormat format) {
    return formatRow(wiringFormats(), format).write(wiring);
}
