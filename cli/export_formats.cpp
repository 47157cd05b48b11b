#include "export_formats.h"

#include "listing_format.h"
#include "segment_codec.h"
#include "usage_error.h"
#include "wiring_report.h"

#include <cctype>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

std::string hexDigits(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

std::string screamingName(ListingKind kind) {
    std::string name(arrayName(kind));
    for (char& ch : name)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

// The font starts at the space, so that every printable character has an entry.
constexpr unsigned FontFirstCode = 0x20;

// The value an entry is found under: its position, or for the font its character's code.
unsigned entryKey(const CodeListing& listing, std::size_t position) {
    const unsigned offset = listing.kind == ListingKind::Font ? FontFirstCode : 0;
    return offset + static_cast<unsigned>(position);
}

std::string mountingText(const CodeListing& listing) {
    if (listing.flip && listing.mirror)
        return "display turned 180 degrees and seen in a mirror (--flip --mirror)";
    if (listing.flip)
        return "display turned 180 degrees (--flip)";
    if (listing.mirror)
        return "display seen in a mirror (--mirror)";
    return "display upright and not mirrored";
}

// The opening comment's sentences, before each language wraps them in its comment marks.
std::vector<std::string> headerLines(const CodeListing& listing, const std::string& indexNote) {
    std::string what = "Segment codes of the table's glyphs";
    if (listing.kind == ListingKind::Font)
        what = "Segment font of the printable ASCII characters 0x20 to 0x7E";
    else if (listing.kind == ListingKind::Text)
        what = "Segment text, one byte per display digit from the left";
    std::string options =
        listing.invert ? "segments lit by a low bit (--invert)" : "segments lit by a high bit";
    options += ", " + mountingText(listing);
    if (listing.withPoint)
        options += ", point lit in every entry";
    std::vector<std::string> lines{what + ",", "for the wiring " + wiringText(listing.masks) + ";",
                                   options + "."};
    if (!indexNote.empty())
        lines.push_back(indexNote);
    return lines;
}

std::string entryNote(const CodeListing& listing, const ListingEntry& entry) {
    const std::string label = entryLabel(listing, entry);
    if (entry.segments == 0)
        return label;
    return label + ": " + segmentLetters(entry.segments, " ");
}

// A glyph such as "*" or "/" next to the other could close or nest a /* */ comment; a space
// between the two keeps the text readable and the comment whole.
std::string blockCommentSafe(const std::string& text) {
    std::string safe;
    for (std::size_t i = 0; i < text.size(); ++i) {
        safe += text[i];
        const bool pair = i + 1 < text.size() && ((text[i] == '*' && text[i + 1] == '/') ||
                                                  (text[i] == '/' && text[i + 1] == '*'));
        if (pair)
            safe += ' ';
    }
    return safe;
}

std::string blockComment(const std::vector<std::string>& lines) {
    std::string text = "/* ";
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n   " : "") + blockCommentSafe(lines[i]);
    return text + " */\n";
}

std::string lineComment(const std::vector<std::string>& lines, const std::string& mark) {
    std::string text;
    for (const std::string& line : lines)
        text += mark + ' ' + line + '\n';
    return text;
}

std::string entryCount(const CodeListing& listing) {
    return std::to_string(listing.entries.size());
}

// The byte for an index with no entry: the code of no segment through the same wiring and
// polarity, so that a display lit by a low bit goes dark too.
std::uint8_t blankCode(const CodeListing& listing) {
    return encodeSegments(listing.masks, 0, listing.invert);
}

std::string arduinoSource(const CodeListing& listing) {
    const std::string name(arrayName(listing.kind));
    std::string note = "Read an entry with pgm_read_byte(&" + name + "[i]).";
    if (listing.kind == ListingKind::Font)
        note = "Read a character's entry with pgm_read_byte(&" + name + "[ch - 0x20]).";
    std::string text = blockComment(headerLines(listing, note));
    text += "#include <stdint.h>\n#include <avr/pgmspace.h>\n\n";
    text += "const uint8_t " + name + "[" + entryCount(listing) + "] PROGMEM = {\n";
    for (const ListingEntry& entry : listing.entries)
        text += "    0x" + hexDigits(entry.code) + ", " + blockComment({entryNote(listing, entry)});
    return text + "};\n";
}

std::string pythonSource(const CodeListing& listing) {
    std::string note;
    if (listing.kind == ListingKind::Font)
        note = "Index with ord(ch) - 0x20.";
    std::string text = lineComment(headerLines(listing, note), "#");
    text += screamingName(listing.kind) + " = bytes((\n";
    for (const ListingEntry& entry : listing.entries)
        text += "    0x" + hexDigits(entry.code) + ",  # " + entryNote(listing, entry) + '\n';
    return text + "))\n";
}

std::string rustSource(const CodeListing& listing) {
    std::string note;
    if (listing.kind == ListingKind::Font)
        note = "Index with ch as usize - 0x20.";
    std::string text = lineComment(headerLines(listing, note), "//");
    text +=
        "pub const " + screamingName(listing.kind) + ": [u8; " + entryCount(listing) + "] = [\n";
    for (const ListingEntry& entry : listing.entries)
        text += "    0x" + hexDigits(entry.code) + ", // " + entryNote(listing, entry) + '\n';
    return text + "];\n";
}

std::string asmSource(const CodeListing& listing) {
    const std::string name(arrayName(listing.kind));
    std::string note;
    if (listing.kind == ListingKind::Font)
        note = "A character's entry is at " + name + " + ch - 0x20.";
    std::string text = blockComment(headerLines(listing, note));
    text += "    .global " + name + '\n' + name + ":\n";
    for (const ListingEntry& entry : listing.entries)
        text += "    .byte 0x" + hexDigits(entry.code) + ' ' +
                blockComment({entryNote(listing, entry)});
    return text;
}

// How the decoders take the index: the name of its port and its width in bits.
struct HdlIndex {
    std::string port;
    unsigned width;
};

HdlIndex hdlIndex(const CodeListing& listing) {
    switch (listing.kind) {
    case ListingKind::Font:
        return {"ch", 8};
    case ListingKind::Text: {
        // The narrowest index that reaches every digit; a port needs one bit at least.
        unsigned width = 1;
        while ((std::size_t{1} << width) < listing.entries.size())
            ++width;
        return {"index", width};
    }
    default:
        return {"index", 5};
    }
}

std::string hdlNote(const CodeListing& listing) {
    const std::string blank =
        "gives the blank code 0x" + hexDigits(blankCode(listing)) + ", no segment lit.";
    if (listing.kind == ListingKind::Font)
        return "ch is the character's ASCII code; a code with no entry " + blank;
    return "An index with no entry " + blank;
}

std::string verilogSource(const CodeListing& listing) {
    const HdlIndex index = hdlIndex(listing);
    std::string text = lineComment(headerLines(listing, hdlNote(listing)), "//");
    text += "module " + std::string(arrayName(listing.kind)) + "(input wire [" +
            std::to_string(index.width - 1) + ":0] " + index.port + ", output reg [7:0] code);\n";
    text += "    always @(*) begin\n        case (" + index.port + ")\n";
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        const unsigned key = entryKey(listing, i);
        const std::string label = listing.kind == ListingKind::Font
                                      ? "8'h" + hexDigits(key)
                                      : std::to_string(index.width) + "'d" + std::to_string(key);
        text += "            " + label + ": code = 8'h" + hexDigits(listing.entries[i].code) +
                "; // " + entryNote(listing, listing.entries[i]) + '\n';
    }
    text += "            default: code = 8'h" + hexDigits(blankCode(listing)) + ";\n";
    return text + "        endcase\n    end\nendmodule\n";
}

std::string vhdlSource(const CodeListing& listing) {
    const HdlIndex index = hdlIndex(listing);
    const std::string name(arrayName(listing.kind));
    std::string text = lineComment(headerLines(listing, hdlNote(listing)), "--");
    text += "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n\n";
    text += "entity " + name + " is\n    port (\n        " + index.port + " : in unsigned(" +
            std::to_string(index.width - 1) +
            " downto 0);\n        code : out std_logic_vector(7 downto 0)\n    );\n";
    text += "end entity " + name + ";\n\narchitecture lookup of " + name + " is\nbegin\n";
    text += "    process (" + index.port + ")\n    begin\n";
    text += "        case to_integer(" + index.port + ") is\n";
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        const unsigned key = entryKey(listing, i);
        const std::string label =
            listing.kind == ListingKind::Font ? "16#" + hexDigits(key) + "#" : std::to_string(key);
        text += "            when " + label + " => code <= x\"" +
                hexDigits(listing.entries[i].code) + "\"; -- " +
                entryNote(listing, listing.entries[i]) + '\n';
    }
    text += "            when others => code <= x\"" + hexDigits(blankCode(listing)) + "\";\n";
    return text + "        end case;\n    end process;\nend architecture lookup;\n";
}

std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            quoted += '\\';
            quoted += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            quoted += "\\u00" + hexDigits(static_cast<unsigned char>(ch));
        } else {
            quoted += ch;
        }
    }
    return quoted + '"';
}

const char* jsonBool(bool value) {
    return value ? "true" : "false";
}

// The wiring's masks, its order: string (null when it has none) and its text, one field a line
// at the given indent, without the braces around them or a line end after the last.
std::string wiringFields(const SegmentMaskTable& masks, const std::string& indent) {
    std::string maskList;
    for (const std::uint8_t mask : masks)
        maskList += (maskList.empty() ? "" : ", ") + std::to_string(mask);
    std::string order = "null";
    try {
        order = jsonString(wiringOrder(masks));
    } catch (const UsageError&) {
        // A segment on several bits, or a bit shared by segments, has no order: form.
    }
    return indent + "\"masks\": [" + maskList + "],\n" + indent + "\"order\": " + order + ",\n" +
           indent + "\"text\": " + jsonString(wiringText(masks));
}

std::string jsonSource(const CodeListing& listing) {
    std::string text = "{\n    \"name\": \"" + std::string(arrayName(listing.kind)) + "\",\n";
    text += "    \"wiring\": {\n" + wiringFields(listing.masks, "        ") + "\n    },\n";
    text += std::string("    \"invert\": ") + jsonBool(listing.invert) + ",\n";
    text += std::string("    \"flip\": ") + jsonBool(listing.flip) + ",\n";
    text += std::string("    \"mirror\": ") + jsonBool(listing.mirror) + ",\n";
    text += std::string("    \"point\": ") + jsonBool(listing.withPoint) + ",\n";
    text += "    \"entries\": [";
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        const ListingEntry& entry = listing.entries[i];
        text += std::string(i > 0 ? "," : "") + "\n        {\"glyph\": " + jsonString(entry.glyph) +
                ", \"segments\": \"" + segmentLetters(entry.segments) +
                "\", \"code\": " + std::to_string(entry.code) + "}";
    }
    text += listing.entries.empty() ? "]\n" : "\n    ]\n";
    return text + "}\n";
}

} // namespace

std::string exportListing(const CodeListing& listing, OutputFormat format) {
    switch (format) {
    case OutputFormat::Arduino:
        return arduinoSource(listing);
    case OutputFormat::Python:
        return pythonSource(listing);
    case OutputFormat::Rust:
        return rustSource(listing);
    case OutputFormat::Verilog:
        return verilogSource(listing);
    case OutputFormat::Vhdl:
        return vhdlSource(listing);
    case OutputFormat::Asm:
        return asmSource(listing);
    case OutputFormat::Json:
        return jsonSource(listing);
    default:
        throw std::invalid_argument("exportListing: not an export format");
    }
}

std::string wiringJson(const PortWiring& wiring) {
    const std::string prefix = "warning: ";
    std::string warnings;
    std::istringstream lines(wiringWarnings(wiring.masks));
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            line.erase(0, prefix.size());
        warnings += std::string(warnings.empty() ? "\n" : ",\n") + "        " + jsonString(line);
    }
    std::string text = "{\n" + wiringFields(wiring.masks, "    ") + ",\n";
    text += std::string("    \"invert\": ") + jsonBool(wiring.invert) + ",\n";
    text += "    \"warnings\": [" + warnings + (warnings.empty() ? "]\n" : "\n    ]\n");
    return text + "}\n";
}
