#include "listing_format.h"

#include "digit_picture.h"
#include "export_formats.h"
#include "segment_codec.h"
#include "spoken_list.h"
#include "usage_error.h"

#include <algorithm>
#include <sstream>

namespace {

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

std::string cSource(const CodeListing& listing) {
    std::string text = "/* Segment codes for the wiring " + wiringText(listing.masks) + ",\n   ";
    text += listing.invert ? "segments lit by a low bit" : "segments lit by a high bit";
    if (listing.withPoint)
        text += ", point lit";
    if (listing.flip)
        text += ", display turned 180 degrees";
    if (listing.mirror)
        text += ", display seen in a mirror";
    text += listing.kind == ListingKind::Font
                ? ".\n   Index with the character's code minus 0x20. */\n"
                : ". */\n";
    text += "static const unsigned char " + std::string(arrayName(listing.kind)) + '[' +
            std::to_string(listing.entries.size()) + "] = {\n";
    for (const ListingEntry& entry : listing.entries) {
        text += "    " + hexText(entry.code) + ", /* " + entryLabel(listing, entry);
        if (entry.segments != 0)
            text += ": " + segmentLetters(entry.segments, " ");
        text += " */\n";
    }
    text += "};\n";
    return text;
}

// A field as comma-separated values carry it: quoted, with quotes doubled, when it holds a comma,
// a quote or a space that a reader might trim.
std::string csvField(const std::string& field) {
    if (field.find_first_of(",\" ") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char ch : field) {
        if (ch == '"')
            quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

std::string csvText(const CodeListing& listing) {
    std::string text = "glyph,segments,dec,hex,bin\n";
    for (const ListingEntry& entry : listing.entries) {
        text += csvField(entry.glyph) + ',' + segmentLetters(entry.segments) + ',' +
                std::to_string(entry.code) + ',' + hexText(entry.code) + ',' +
                binaryText(entry.code) + '\n';
    }
    return text;
}

std::string columnText(const CodeListing& listing, OutputFormat format) {
    std::string text;
    for (const ListingEntry& entry : listing.entries) {
        std::string name = entryLabel(listing, entry);
        if (name.size() < 5)
            name.resize(5, ' ');
        text += name + ' ' + valueText(entry.code, format) + '\n';
    }
    return text;
}

// Characters a picture cell takes, and cells a row holds, so that a row fits 80 columns.
constexpr std::size_t PictureCellWidth = 9;
constexpr std::size_t PicturesPerRow = 8;

std::string withoutTrailingSpaces(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Each glyph as decode draws it, under its label, several to a row and a blank line between rows.
std::string pictureText(const CodeListing& listing) {
    std::string text;
    for (std::size_t first = 0; first < listing.entries.size(); first += PicturesPerRow) {
        const std::size_t end = std::min(first + PicturesPerRow, listing.entries.size());
        std::vector<std::string> lines(6);
        for (std::size_t i = first; i < end; ++i) {
            const bool last = i + 1 == end;
            std::istringstream picture(digitPicture(listing.entries[i].segments));
            std::string cell = entryLabel(listing, listing.entries[i]);
            for (std::string& line : lines) {
                if (!last)
                    cell.resize(std::max(cell.size() + 1, PictureCellWidth), ' ');
                line += cell;
                std::getline(picture, cell);
            }
        }
        if (first > 0)
            text += '\n';
        for (const std::string& line : lines)
            text += withoutTrailingSpaces(line) + '\n';
    }
    return text;
}

} // namespace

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

std::string entryLabel(const CodeListing& listing, const ListingEntry& entry) {
    if (listing.kind == ListingKind::Table || entry.glyph == "blank")
        return entry.glyph;
    const char quote = listing.kind == ListingKind::Font ? '\'' : '"';
    std::string label(1, quote);
    for (char ch : entry.glyph) {
        if (ch == quote || ch == '\\')
            label += '\\';
        label += ch;
    }
    return label + quote;
}

OutputFormat listingFormatNamed(std::string_view name) {
    std::vector<std::string_view> known;
    for (const ListingFormatName& entry : ListingFormatNames) {
        if (entry.name == name)
            return entry.format;
        known.push_back(entry.name);
    }
    throw UsageError("unknown format '" + std::string(name) + "'; the formats are " +
                     spokenList(known));
}

std::string listingFormatHelp() {
    std::string text;
    for (const ListingFormatName& entry : ListingFormatNames) {
        std::string name(entry.name);
        name.resize(std::max<std::size_t>(name.size() + 1, 9), ' ');
        text += "                   " + name + std::string(entry.summary) + '\n';
    }
    return text;
}

std::string formatListing(const CodeListing& listing, OutputFormat format) {
    switch (format) {
    case OutputFormat::C:
        return cSource(listing);
    case OutputFormat::Csv:
        return csvText(listing);
    case OutputFormat::Picture:
        return pictureText(listing);
    case OutputFormat::Hex:
    case OutputFormat::Dec:
    case OutputFormat::Bin:
        return columnText(listing, format);
    default:
        return exportListing(listing, format);
    }
}
