#include "code_table.h"

#include "segment_codec.h"

#include <cstdio>

namespace {

std::string hexText(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
    return text;
}

std::string valueText(std::uint8_t value, TableFormat format) {
    switch (format) {
    case TableFormat::Dec:
        return std::to_string(value);
    case TableFormat::Bin:
        return binaryText(value);
    default:
        return hexText(value);
    }
}

std::string cSource(const std::vector<CodeTableRow>& rows, const SegmentMaskTable& masks,
                    bool invert, bool withPoint) {
    std::string text = "/* Segment codes for the wiring " + wiringText(masks) + ",\n   ";
    text += invert ? "segments lit by a low bit" : "segments lit by a high bit";
    text += withPoint ? ", point lit. */\n" : ". */\n";
    text += "static const unsigned char segment_codes[" + std::to_string(rows.size()) + "] = {\n";
    for (const CodeTableRow& row : rows) {
        text += "    " + hexText(row.code) + ", /* " + std::string(row.glyph->name);
        if (row.segments != 0)
            text += ": " + segmentLetters(row.segments, " ");
        text += " */\n";
    }
    text += "};\n";
    return text;
}

std::string csvText(const std::vector<CodeTableRow>& rows) {
    std::string text = "glyph,segments,dec,hex,bin\n";
    for (const CodeTableRow& row : rows) {
        text += std::string(row.glyph->name) + ',' + segmentLetters(row.segments) + ',' +
                std::to_string(row.code) + ',' + hexText(row.code) + ',' + binaryText(row.code) +
                '\n';
    }
    return text;
}

std::string columnText(const std::vector<CodeTableRow>& rows, TableFormat format) {
    std::string text;
    for (const CodeTableRow& row : rows) {
        std::string name(row.glyph->name);
        name.resize(5, ' ');
        text += name + ' ' + valueText(row.code, format) + '\n';
    }
    return text;
}

} // namespace

std::vector<CodeTableRow> codeTable(const SegmentMaskTable& masks, bool invert, bool withPoint) {
    std::vector<CodeTableRow> rows;
    for (const Glyph& glyph : GlyphFont) {
        SegmentSet segments = glyphSegments(glyph);
        if (withPoint)
            segments |= PointSegment;
        rows.push_back({&glyph, segments, encodeSegments(masks, segments, invert)});
    }
    return rows;
}

std::string formatCodeTable(const SegmentMaskTable& masks, bool invert, bool withPoint,
                            TableFormat format) {
    const std::vector<CodeTableRow> rows = codeTable(masks, invert, withPoint);
    switch (format) {
    case TableFormat::C:
        return cSource(rows, masks, invert, withPoint);
    case TableFormat::Csv:
        return csvText(rows);
    default:
        return columnText(rows, format);
    }
}
