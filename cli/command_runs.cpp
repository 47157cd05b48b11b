#include "command_runs.h"

#include "byte_text.h"
#include "code_listing.h"
#include "digit_picture.h"
#include "discover.h"
#include "glyph_font.h"
#include "number_grammar.h"
#include "port_wiring.h"
#include "segcode_help.h"
#include "segments.h"
#include "settings_file.h"
#include "usage_error.h"
#include "wiring_text.h"

#include <ostream>

namespace {

PortWiring wiringFor(const CommandContext& context) {
    const CommandLine& line = context.line;
    PortWiring wiring;
    if (line.wiring) {
        wiring.masks = *line.wiring;
    } else if (line.savPath) {
        if (!LoadSettings(*line.savPath, wiring.masks, wiring.invert))
            throw UsageError("cannot read the settings file " + quoted(*line.savPath));
    } else if (!context.besideSettingsPath.empty()) {
        LoadSettings(context.besideSettingsPath, wiring.masks, wiring.invert);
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

// The font's characters with the form of the lit segments, "no glyph" when none has it.
std::string glyphText(SegmentSet lit) {
    const std::vector<std::string> names = charactersShowing(lit);
    if (names.empty())
        return "no glyph";
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    if (lit & PointSegment)
        text += " with the point";
    return text;
}

void printListing(const CommandContext& context, const CodeListing& listing) {
    context.out << formatListing(listing, context.line.format);
}

} // namespace

void runHelp(const CommandContext& context) {
    context.out << helpText(context.line.helpTopic);
}

void runVersion(const CommandContext& context) {
    context.out << "segcode " SEGCODE_VERSION "\n";
}

void runTable(const CommandContext& context) {
    printListing(context,
                 tableListing(wiringFor(context), context.line.view, context.line.withPoint));
}

void runFont(const CommandContext& context) {
    printListing(context, fontListing(wiringFor(context), context.line.view));
}

void runText(const CommandContext& context) {
    const CommandLine& line = context.line;
    printListing(context, textListing(line.operand, line.digits, wiringFor(context), line.view));
}

void runEncode(const CommandContext& context) {
    const PortWiring wiring = wiringFor(context);
    const SegmentSet seen = parseSegmentLetters(context.line.operand);
    const SegmentSet segments = seenThrough(seen, context.line.view);
    const std::uint8_t code = encodeSegments(wiring.masks, segments, wiring.invert);
    context.out << ReadoutText(code) << '\n' << binaryText(code) << '\n';
    for (const StrayLight& stray : strayLights(wiring.masks, segments)) {
        context.err << "segcode: warning: " << portBitName(stray.bit) << " also lights "
                    << segmentList(seenThrough(stray.segments, context.line.view)) << '\n';
    }
}

void runDecode(const CommandContext& context) {
    const PortWiring wiring = wiringFor(context);
    const std::uint8_t code = parseByte(context.line.operand);
    std::ostream& out = context.out;
    printLabelled(out, "byte", byteText(code));
    if (wiring.invert)
        printLabelled(out, "complement", byteText(shownCode(code, true)));
    const SegmentSet lit =
        seenThrough(decodeByte(wiring.masks, code, wiring.invert), context.line.view);
    printLabelled(out, "segments", lit ? segmentLetters(lit, " ") : "none");
    printLabelled(out, "glyph", glyphText(lit));
    if (const std::uint8_t unwired = unwiredBits(wiring.masks))
        printLabelled(out, "unwired", portBitNames(unwired, " "));
    out << '\n' << digitPicture(lit);
}

void runWiring(const CommandContext& context) {
    context.out << wiringReport(wiringFor(context), context.line.wiringFormat);
}

void runDiscover(const CommandContext& context) {
    PortWiring wiring = wiringFor(context);
    wiring.masks = discoverWiring(context.in.answers, context.in.fromTerminal, context.err,
                                  wiring.invert, context.line.view);
    context.out << wiringReport(wiring, context.line.wiringFormat);
}
