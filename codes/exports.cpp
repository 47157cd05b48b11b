#include "exports.h"

#include "byte_text.h"
#include "listing_header.h"
#include "listing_labels.h"
#include "source_comment.h"
#include "wiring_text.h"

#include <cctype>

namespace {

std::string screamingName(ListingKind kind) {
    std::string name(arrayName(kind));
    for (char& ch : name)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

std::string entryCount(const CodeListing& listing) {
    return std::to_string(listing.entries.size());
}

} // namespace

std::string cSource(const CodeListing& listing) {
    std::string note;
    if (listing.kind == ListingKind::Font)
        note = "Index with the character's code minus 0x20.";
    std::string text = blockComment(listingHeader(listing, note));
    text += "static const unsigned char " + std::string(arrayName(listing.kind)) + '[' +
            entryCount(listing) + "] = {\n";
    for (const ListingEntry& entry : listing.entries)
        text += "    " + hexText(entry.code) + ", " + blockComment({entryNote(listing, entry)});
    return text + "};\n";
}

std::string arduinoSource(const CodeListing& listing) {
    const std::string name(arrayName(listing.kind));
    std::string note = "Read an entry with pgm_read_byte(&" + name + "[i]).";
    if (listing.kind == ListingKind::Font)
        note = "Read a character's entry with pgm_read_byte(&" + name + "[ch - 0x20]).";
    std::string text = blockComment(listingHeader(listing, note));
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
    std::string text = lineComment(listingHeader(listing, note), "#");
    text += screamingName(listing.kind) + " = bytes((\n";
    for (const ListingEntry& entry : listing.entries)
        text += "    0x" + hexDigits(entry.code) + ",  # " + entryNote(listing, entry) + '\n';
    return text + "))\n";
}

std::string rustSource(const CodeListing& listing) {
    std::string note;
    if (listing.kind == ListingKind::Font)
        note = "Index with ch as usize - 0x20.";
    std::string text = lineComment(listingHeader(listing, note), "//");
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
    std::string text = blockComment(listingHeader(listing, note));
    text += "    .global " + name + '\n' + name + ":\n";
    for (const ListingEntry& entry : listing.entries)
        text += "    .byte 0x" + hexDigits(entry.code) + ' ' +
                blockComment({entryNote(listing, entry)});
    return text;
}

namespace {

// How the decoders take the index: the name of its port and its width in bits.
struct HdlIndex {
    std::string port;
    unsigned width;
};

HdlIndex hdlIndex(const CodeListing& listing) {
    switch (listing.kind) {
    case ListingKind::Table:
        return {"index", 5};
    case ListingKind::Font:
        return {"ch", 8};
    case ListingKind::Text: {
        // The narrowest index that reaches every digit; a port needs one bit at least.
        unsigned width = 1;
        while ((std::size_t{1} << width) < listing.entries.size())
            ++width;
        return {"index", width};
    }
    }
    return {};
}

std::string hdlNote(const CodeListing& listing) {
    const std::string blank =
        "gives the blank code 0x" + hexDigits(blankCode(listing)) + ", no segment lit.";
    if (listing.kind == ListingKind::Font)
        return "ch is the character's ASCII code; a code with no entry " + blank;
    return "An index with no entry " + blank;
}

} // namespace

std::string verilogSource(const CodeListing& listing) {
    const HdlIndex index = hdlIndex(listing);
    std::string text = lineComment(listingHeader(listing, hdlNote(listing)), "//");
    text += "module " + std::string(arrayName(listing.kind)) + "(input wire [" +
            std::to_string(index.width - 1) + ":0] " + index.port + ", output reg [7:0] code);\n";
    text += "    always @(*) begin\n        case (" + index.port + ")\n";
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        const unsigned key = entryKey(listing, i);
        const std::string label = listing.kind == ListingKind::Font
                                      ? "8'h" + hexDigits(static_cast<std::uint8_t>(key))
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
    std::string text = lineComment(listingHeader(listing, hdlNote(listing)), "--");
    text += "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n\n";
    text += "entity " + name + " is\n    port (\n        " + index.port + " : in unsigned(" +
            std::to_string(index.width - 1) +
            " downto 0);\n        code : out std_logic_vector(7 downto 0)\n    );\n";
    text += "end entity " + name + ";\n\narchitecture lookup of " + name + " is\nbegin\n";
    text += "    process (" + index.port + ")\n    begin\n";
    text += "        case to_integer(" + index.port + ") is\n";
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        const unsigned key = entryKey(listing, i);
        const std::string label = listing.kind == ListingKind::Font
                                      ? "16#" + hexDigits(static_cast<std::uint8_t>(key)) + "#"
                                      : std::to_string(key);
        text += "            when " + label + " => code <= x\"" +
                hexDigits(listing.entries[i].code) + "\"; -- " +
                entryNote(listing, listing.entries[i]) + '\n';
    }
    text += "            when others => code <= x\"" + hexDigits(blankCode(listing)) + "\";\n";
    return text + "        end case;\n    end process;\nend architecture lookup;\n";
}

namespace {

std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            quoted += '\\';
            quoted += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            quoted += "\\u00" + hexDigits(static_cast<std::uint8_t>(ch));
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
    const WiringOrder order = wiringOrder(masks);
    return indent + "\"masks\": [" + maskList + "],\n" + indent +
           "\"order\": " + (order.text ? jsonString(*order.text) : "null") + ",\n" + indent +
           "\"text\": " + jsonString(wiringText(masks));
}

} // namespace

std::string jsonSource(const CodeListing& listing) {
    std::string text = "{\n    \"name\": \"" + std::string(arrayName(listing.kind)) + "\",\n";
    text += "    \"wiring\": {\n" + wiringFields(listing.wiring.masks, "        ") + "\n    },\n";
    text += std::string("    \"invert\": ") + jsonBool(listing.wiring.invert) + ",\n";
    text += std::string("    \"flip\": ") + jsonBool(listing.view.flip) + ",\n";
    text += std::string("    \"mirror\": ") + jsonBool(listing.view.mirror) + ",\n";
    text += std::string("    \"point\": ") + jsonBool(listing.withPoint) + ",\n";
    std::string colon;
    for (const std::size_t digit : listing.colon)
        colon += (colon.empty() ? "" : ", ") + std::to_string(digit);
    text += "    \"colon\": [" + colon + "],\n";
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

std::string wiringJson(const PortWiring& wiring) {
    std::string warnings;
    for (const WiringFault& fault : wiringFaults(wiring.masks))
        warnings +=
            std::string(warnings.empty() ? "\n" : ",\n") + "        " + jsonString(fault.text);
    std::string text = "{\n" + wiringFields(wiring.masks, "    ") + ",\n";
    text += std::string("    \"invert\": ") + jsonBool(wiring.invert) + ",\n";
    text += "    \"warnings\": [" + warnings + (warnings.empty() ? "]\n" : "\n    ]\n");
    return text + "}\n";
}
