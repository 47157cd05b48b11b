#include "formats.h"

#include "byte_text.h"
#include "digit_picture.h"
#include "exports.h"
#include "listing_labels.h"
#include "message_text.h"

namespace {

// The text with spaces after it up to width characters; a character of several bytes, such as
// a degree sign, takes one column as it does on a terminal.
std::string paddedText(std::string text, std::size_t width) {
    const std::size_t length = textCharacters(text).size();
    if (length < width)
        text.append(width - length, ' ');
    return text;
}

std::string columnText(const CodeListing& listing, std::string (*value)(std::uint8_t)) {
    std::string text;
    for (const ListingEntry& entry : listing.entries)
        text += paddedText(entryLabel(listing, entry), 5) + ' ' + value(entry.code) + '\n';
    return text;
}

std::string decimalText(std::uint8_t value) {
    return std::to_string(value);
}

std::string hexColumns(const CodeListing& listing) {
    return columnText(listing, hexText);
}

std::string decimalColumns(const CodeListing& listing) {
    return columnText(listing, decimalText);
}

std::string binaryColumns(const CodeListing& listing) {
    return columnText(listing, binaryText);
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

// Characters a picture cell takes, and cells a row holds, so that a row fits 80 columns.
constexpr std::size_t PictureCellWidth = 9;
constexpr std::size_t PicturesPerRow = 8;

// The line of text that starts at next, without its line end; next moves past it. Splitting by
// hand rather than through a string stream keeps the stream library out of the browser page.
std::string nextLine(const std::string& text, std::size_t& next) {
    const std::size_t start = std::min(next, text.size());
    const std::size_t end = std::min(text.find('\n', start), text.size());
    next = end + 1;
    return text.substr(start, end - start);
}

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
            const std::string picture = digitPicture(listing.entries[i].segments);
            std::size_t next = 0;
            std::string cell = entryLabel(listing, listing.entries[i]);
            for (std::string& line : lines) {
                if (!last)
                    cell = paddedText(cell + ' ', PictureCellWidth);
                line += cell;
                cell = nextLine(picture, next);
            }
        }
        if (first > 0)
            text += '\n';
        for (const std::string& line : lines)
            text += withoutTrailingSpaces(line) + '\n';
    }
    return text;
}

constexpr ListingFormatRow ListingFormats[] = {
    {"c", OutputFormat::C, "a C array with a comment per entry (the default)", cSource, ".h"},
    {"hex", OutputFormat::Hex, "one line per entry, 0x3F", hexColumns, ".txt"},
    {"dec", OutputFormat::Dec, "one line per entry, 63", decimalColumns, ".txt"},
    {"bin", OutputFormat::Bin, "one line per entry, 0b00111111", binaryColumns, ".txt"},
    {"csv", OutputFormat::Csv, "glyph,segments,dec,hex,bin with a header line", csvText, ".csv"},
    {"picture", OutputFormat::Picture, "each glyph drawn as decode draws it, eight to a row",
     pictureText, ".txt"},
    {"arduino", OutputFormat::Arduino, "a C array in flash for avr-gcc (PROGMEM)", arduinoSource,
     ".h"},
    {"python", OutputFormat::Python, "a module for CPython and MicroPython", pythonSource, ".py"},
    {"rust", OutputFormat::Rust, "a constant array, usable under no_std", rustSource, ".rs"},
    {"verilog", OutputFormat::Verilog, "a Verilog-2001 decoder module", verilogSource, ".v"},
    {"vhdl", OutputFormat::Vhdl, "a VHDL-93 decoder entity", vhdlSource, ".vhd"},
    {"asm", OutputFormat::Asm, "a label and .byte lines for any GNU assembler", asmSource, ".s"},
    {"json", OutputFormat::Json, "the wiring, the options and every entry", jsonSource, ".json"},
};

} // namespace

std::span<const ListingFormatRow> listingFormats() {
    return ListingFormats;
}

std::string formatListing(const CodeListing& listing, OutputFormat format) {
    return formatRow(listingFormats(), format).write(listing);
}
