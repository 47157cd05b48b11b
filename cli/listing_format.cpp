#include "listing_format.h"

#include "export_formats.h"
#include "segment_codec.h"
#include "usage_error.h"

#include <cstdio>

namespace {

std::string hexText(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
    return text;
}

std::string valueText(std::uint8_t value, OutputFormat format) {
    switch (format) {
    case OutputFormat::Dec:
        return std::to_string(value);
    case OutputFormat::Bin:
        return binaryText(value);
    default:
        return hexText(value);
    }
}

std::string_view arrayName(ListingKind kind) {
    switch (kind) {
    case ListingKind::Font:
        return "segment_font";
    case ListingKind::Text:
        return "segment_text";
    default:
        return "segment_codes";
    }
}

std::string cSource(const CodeListing& listing) {
    std::string text = "/* Segment codes for the wiring " + wiringText(listing.masks) + ",\n   ";
    text += listing.invert ? "segments lit by a low bit" : "segments lit by a high bit";
    text += listing.withPoint ? ", point lit. */\n" : ". */\n";
    text += "static const unsigned char " + std::string(arrayName(listing.kind)) + '[' +
            std::to_string(listing.entries.size()) + "] = {\n";
    for (const ListingEntry& entry : listing.entries) {
        text += "    " + hexText(entry.code) + ", /* " + entry.glyph;
        if (entry.segments != 0)
            text += ": " + segmentLetters(entry.segments, " ");
        text += " */\n";
    }
    text += "};\n";
    return text;
}

std::string csvText(const CodeListing& listing) {
    std::string text = "glyph,segments,dec,hex,bin\n";
    for (const ListingEntry& entry : listing.entries) {
        text += entry.glyph + ',' + segmentLetters(entry.segments) + ',' +
                std::to_string(entry.code) + ',' + hexText(entry.code) + ',' +
                binaryText(entry.code) + '\n';
    }
    return text;
}

std::string columnText(const CodeListing& listing, OutputFormat format) {
    std::string text;
    for (const ListingEntry& entry : listing.entries) {
        std::string name = entry.glyph;
        name.resize(5, ' ');
        text += name + ' ' + valueText(entry.code, format) + '\n';
    }
    return text;
}

} // namespace

OutputFormat listingFormatNamed(std::string_view name) {
    std::string known;
    const std::size_t count = std::size(ListingFormatNames);
    for (std::size_t i = 0; i < count; ++i) {
        if (ListingFormatNames[i].name == name)
            return ListingFormatNames[i].format;
        known += i == 0 ? "" : i + 1 == count ? " and " : ", ";
        known += ListingFormatNames[i].name;
    }
    throw UsageError("unknown format '" + std::string(name) + "'; the formats are " + known);
}

std::string formatListing(const CodeListing& listing, OutputFormat format) {
    switch (format) {
    case OutputFormat::C:
        return cSource(listing);
    case OutputFormat::Csv:
        return csvText(listing);
    case OutputFormat::Hex:
    case OutputFormat::Dec:
    case OutputFormat::Bin:
        return columnText(listing, format);
    default:
        return exportListing(listing, format);
    }
}
