#include "command_runs.h"

#include "board_commands.h"
#include "byte_text.h"
#include "code_listing.h"
#include "digit_picture.h"
#include "discover.h"
#include "glyph_font.h"
#include "message_text.h"
#include "number_grammar.h"
#include "port_wiring.h"
#include "segcode_help.h"
#include "segments.h"
#include "settings_file.h"
#include "settings_report.h"
#include "text_listing.h"
#include "usage_error.h"
#include "wiring_text.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// The wiring a command works with, and what the settings file it came from needed repaired.
struct WiringSource {
    PortWiring wiring;
    std::string file;
    std::vector<SettingsRepair> repairs;
};

// A file named with --sav must be read whole; the window's file beside the program may be
// missing, and one that is there but cannot be read leaves the default wiring with a warning.
WiringSource wiringSource(const CommandContext& context) {
    const CommandLine& line = context.line;
    WiringSource source;
    PortWiring& wiring = source.wiring;
    if (line.wiring) {
        wiring.masks = *line.wiring;
    } else if (line.savPath) {
        source.file = *line.savPath;
        const SettingsLoad load = LoadSettings(source.file, wiring.masks, wiring.invert);
        if (load.error)
            throw UsageError("cannot read the settings file " + quotedName(source.file) + ": " +
                             load.error.message());
        source.repairs = load.repairs;
    } else if (!context.besideSettingsPath.empty()) {
        source.file = context.besideSettingsPath;
        const SettingsLoad load = LoadSettings(source.file, wiring.masks, wiring.invert);
        if (load.unreadable())
            context.err << "segcode: warning: cannot read the settings file "
                        << quotedName(source.file) << (load ? " to its end: " : ": ")
                        << load.error.message() << (load ? "\n" : "; the default wiring is used\n");
        source.repairs = load.repairs;
    }
    if (line.invert)
        wiring.invert = *line.invert;
    return source;
}

PortWiring wiringFor(const CommandContext& context) {
    return wiringSource(context).wiring;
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

CodeListing textOf(const CommandLine& line, const PortWiring& wiring) {
    try {
        return textListing(line.operand, line.digits, wiring, line.view, line.colon);
    } catch (const ColonError& error) {
        throw UsageError(
            colonFaultText(error, line.colon, "--colon",
                           "--colon N[,M], the digits from the left whose points light the colon"));
    } catch (const TextError& error) {
        // The display's width is --digits, and segcode's help lists the font.
        throw UsageError(textFaultText(error, "--digits", "see 'segcode help font'"));
    }
}

// A listing's opening comment names the options that made it.
void printListing(const CommandContext& context, CodeListing listing) {
    listing.choiceNames = {"--invert", "--flip", "--mirror", "--colon"};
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
    const CodeListing listing = textOf(line, wiringFor(context));
    if (line.serialPort && listing.entries.size() != 1)
        throw UsageError("--serial shows one digit, and " + quoted(line.operand) + " takes " +
                         std::to_string(listing.entries.size()));
    printListing(context, listing);
    if (line.serialPort)
        showOnBoard(context, listing.entries.front().code);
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
    showOnBoard(context, code);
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
    // The port carries BYTE itself; --invert only says how the display reads it.
    showOnBoard(context, code);
}

void runWiring(const CommandContext& context) {
    const WiringSource source = wiringSource(context);
    for (const SettingsRepair& repair : source.repairs)
        context.err << "segcode: warning: the settings file " << quotedName(source.file) << ": "
                    << settingsRepairText(repair) << '\n';
    context.out << wiringReport(source.wiring, context.line.wiringFormat);
}

void runDiscover(const CommandContext& context) {
    PortWiring wiring = wiringFor(context);
    BoardLink link;
    PortShow showOnPort;
    if (context.line.serialPort) {
        openBoard(link, context.line);
        showOnPort = [&link](std::uint8_t byte) { putOnBoard(link, byte); };
    }
    wiring.masks = discoverWiring(context.in.answers, context.in.fromTerminal, context.err,
                                  wiring.invert, context.line.view, showOnPort);
    if (showOnPort)
        showOnPort(shownCode(0, wiring.invert));
    context.out << wiringReport(wiring, context.line.wiringFormat);
}
