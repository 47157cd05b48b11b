#include "segcode_app.h"

#include "code_listings.h"
#include "command_line.h"
#include "digit_picture.h"
#include "discover.h"
#include "glyph_font.h"
#include "listing_format.h"
#include "segcode_help.h"
#include "segment_codec.h"
#include "settings_file.h"
#include "usage_error.h"
#include "wiring_report.h"

#include <ostream>

namespace {

PortWiring wiringFor(const CommandLine& line, const std::string& besideSettingsPath) {
    PortWiring wiring;
    if (line.wiring) {
        wiring.masks = *line.wiring;
    } else if (line.savPath) {
        if (!LoadSettings(*line.savPath, wiring.masks, wiring.invert))
            throw UsageError("cannot read the settings file '" + *line.savPath + "'");
    } else if (!besideSettingsPath.empty()) {
        LoadSettings(besideSettingsPath, wiring.masks, wiring.invert);
    }
    if (line.invert)
        wiring.invert = *line.invert;
    return wiring;
}

void printLabelled(std::ostream& out, std::string_view label, const std::string& text) {
    std::string padded(label);
    padded.resize(12, ' ');
    out << padded << text << '\n';
}

std::string byteText(std::uint8_t value) {
    return ReadoutText(value) + "   " + binaryText(value);
}

void printDecoded(std::ostream& out, const PortWiring& wiring, DisplayView view,
                  std::uint8_t code) {
    printLabelled(out, "byte", byteText(code));
    if (wiring.invert)
        printLabelled(out, "complement", byteText(static_cast<std::uint8_t>(~code)));
    const SegmentSet lit = seenThrough(decodeByte(wiring.masks, code, wiring.invert), view);
    printLabelled(out, "segments", lit ? segmentLetters(lit, " ") : "none");
    std::string glyphText = "no glyph";
    if (const Glyph* glyph = glyphShowing(lit)) {
        glyphText = std::string(glyph->name);
        if (lit & PointSegment)
            glyphText += " with the point";
    }
    printLabelled(out, "glyph", glyphText);
    if (const std::uint8_t unwired = unwiredBits(wiring.masks))
        printLabelled(out, "unwired", portBitNames(unwired, " "));
    out << '\n' << digitPicture(lit);
}

void run(const CommandLine& line, const std::string& besideSettingsPath, const SegcodeInput& in,
         std::ostream& out, std::ostream& err) {
    switch (line.command) {
    case Command::Help:
        out << helpText(line.helpTopic);
        return;
    case Command::Version:
        out << "segcode " SEGCODE_VERSION "\n";
        return;
    default:
        break;
    }
    PortWiring wiring = wiringFor(line, besideSettingsPath);
    switch (line.command) {
    case Command::Table:
        out << formatListing(tableListing(wiring, line.view, line.withPoint), line.format);
        break;
    case Command::Font:
        out << formatListing(fontListing(wiring, line.view), line.format);
        break;
    case Command::Text:
        out << formatListing(textListing(line.operand, line.digits, wiring, line.view),
                             line.format);
        break;
    case Command::Encode: {
        const SegmentSet seen = parseSegmentLetters(line.operand);
        const std::uint8_t code =
            encodeSegments(wiring.masks, seenThrough(seen, line.view), wiring.invert);
        out << ReadoutText(code) << '\n' << binaryText(code) << '\n';
        break;
    }
    case Command::Decode:
        printDecoded(out, wiring, line.view, parseByteValue(line.operand));
        break;
    case Command::Wiring:
        out << wiringReport(wiring, line.wiringFormat);
        break;
    default:
        wiring.masks = discoverWiring(in.answers, in.fromTerminal, err, wiring.invert, line.view);
        out << wiringReport(wiring, line.wiringFormat);
        break;
    }
}

} // namespace

int runSegcode(const std::vector<std::string>& args, const std::string& besideSettingsPath,
               const SegcodeInput& in, std::ostream& out, std::ostream& err) {
    try {
        run(parseCommandLine(args), besideSettingsPath, in, out, err);
    } catch (const UsageError& error) {
        err << "segcode: " << error.what() << '\n';
        return UsageErrorStatus;
    }
    return 0;
}
