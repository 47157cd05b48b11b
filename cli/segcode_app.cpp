#include "segcode_app.h"

#include "code_listings.h"
#include "command_line.h"
#include "digit_picture.h"
#include "glyph_font.h"
#include "listing_format.h"
#include "segment_codec.h"
#include "settings_file.h"
#include "usage_error.h"

#include <ostream>

namespace {

constexpr std::string_view OverviewHelp = R"(Usage: segcode [OPTION]... COMMAND [ARGUMENT]

Works out the bytes an 8-bit output port must carry to show characters on an
eight-segment display (bars a-g and point h) wired to the port bits Q0-Q7 in
any order, and reads such bytes back into segments.

Commands:
  table            the bytes of 0-9, A, b, C, d, E, F, H, L, P, U, - and blank
  encode SEGMENTS  the byte that lights SEGMENTS, e.g. abdeg
  decode BYTE      the segments and character a byte shows
  help [COMMAND]   this help, or the help of COMMAND

Options for every command:
  --sav FILE       read the wiring and the Invert choice from FILE, a
                   settings file of the window program
  --wiring MASKS   the port bits of a,b,c,d,e,f,g,h as eight masks separated
                   by commas, e.g. 16,64,1,8,2,32,128,4 or Q4,Q6,Q0,Q3,Q1,Q5,Q7,Q2
  --invert         complement the byte, for displays lit by a low level
  --no-invert      do not complement, whatever the settings file says
  -h, --help       show this help and exit
  --version        show the version and exit

Output formats (--format): c, hex, dec, bin and csv, and code for other
toolchains: arduino, python, rust, verilog, vhdl, asm and json. 'segcode help
table' shows an example of each.

Without --sav or --wiring the wiring and Invert choice come from segmentor.sav
in segcode's own folder when that file exists, otherwise the default wiring
a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2 with Invert off. segcode writes no file.

Exit status: 0 on success, 1 when the output cannot be written, 2 for a bad
argument or a settings file that cannot be read.
)";

constexpr std::string_view TableHelp = R"(Usage: segcode table [--format FORMAT] [--dp] [OPTION]...

Prints the byte for each of 0-9, A, b, C, d, E, F, H, L, P, U, - and blank,
found by lighting the character's segments through the wiring, as clicking
them in the window does.

  --format FORMAT  c        a C array with a comment per entry (the default)
                   hex      one line per character, 0x3F
                   dec      one line per character, 63
                   bin      one line per character, 0b00111111
                   csv      glyph,segments,dec,hex,bin with a header line
                   arduino  a C array in flash for avr-gcc (PROGMEM)
                   python   a module for CPython and MicroPython
                   rust     a constant array, usable under no_std
                   verilog  a Verilog-2001 decoder module
                   vhdl     a VHDL-93 decoder entity
                   asm      a label and .byte lines for any GNU assembler
                   json     the wiring, the options and every entry
  --dp             light the point h in every character as well

In every language with comments, each entry names its character and segments,
and the first comment names the wiring, the polarity and how the display is
mounted. The exports, in short, for the default wiring:

  arduino  const uint8_t segment_codes[22] PROGMEM = {
               0x7B, /* 0: a b c d e f */
  python   SEGMENT_CODES = bytes((
               0x7B,  # 0: a b c d e f
  rust     pub const SEGMENT_CODES: [u8; 22] = [
               0x7B, // 0: a b c d e f
  verilog  module segment_codes(input wire [4:0] index, output reg [7:0] code);
               5'd0: code = 8'h7B; // 0: a b c d e f
               default: code = 8'h00;
  vhdl     entity segment_codes ... index : in unsigned(4 downto 0);
               when 0 => code <= x"7B"; -- 0: a b c d e f
               when others => code <= x"00";
  asm      segment_codes:
               .byte 0x7B /* 0: a b c d e f */
  json     {"name": "segment_codes", "wiring": {"masks": [16, 64, ...]}, ...
            "entries": [{"glyph": "0", "segments": "abcdef", "code": 123},

An index with no entry gives the decoders the code of no segment lit: 0x00,
or 0xFF under --invert.

The wiring options --sav, --wiring, --invert and --no-invert apply as for
every command (see 'segcode --help').
)";

constexpr std::string_view EncodeHelp = R"(Usage: segcode encode [OPTION]... SEGMENTS

Prints the byte that lights SEGMENTS, the letters a to h in any order and
case (h is the point; an empty argument lights nothing), in the window's
readout form and in binary:

  $ segcode encode abdeg
  218. ,   0xDA
  0b11011010

A segment given twice is refused. The wiring options --sav, --wiring,
--invert and --no-invert apply as for every command (see 'segcode --help').
)";

constexpr std::string_view DecodeHelp = R"(Usage: segcode decode [OPTION]... BYTE

Prints which segments BYTE lights through the wiring (complementing it first
under --invert), the character it shows if it is one of the table's, the port
bits that drive no segment, and a picture of the display. BYTE is decimal
(218), hexadecimal after 0x or $ (0xDA, $DA) or binary after 0b (0b11011010).

The wiring options --sav, --wiring, --invert and --no-invert apply as for
every command (see 'segcode --help').
)";

std::string_view helpText(std::optional<Command> topic) {
    switch (topic.value_or(Command::Help)) {
    case Command::Table:
        return TableHelp;
    case Command::Encode:
        return EncodeHelp;
    case Command::Decode:
        return DecodeHelp;
    default:
        return OverviewHelp;
    }
}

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

void printDecoded(std::ostream& out, const PortWiring& wiring, std::uint8_t code) {
    printLabelled(out, "byte", byteText(code));
    if (wiring.invert)
        printLabelled(out, "complement", byteText(static_cast<std::uint8_t>(~code)));
    const SegmentSet lit = decodeByte(wiring.masks, code, wiring.invert);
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

void run(const CommandLine& line, const std::string& besideSettingsPath, std::ostream& out) {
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
    const PortWiring wiring = wiringFor(line, besideSettingsPath);
    switch (line.command) {
    case Command::Table:
        out << formatListing(tableListing(wiring, line.withPoint), line.format);
        break;
    case Command::Encode: {
        const std::uint8_t code =
            encodeSegments(wiring.masks, parseSegmentLetters(line.operand), wiring.invert);
        out << ReadoutText(code) << '\n' << binaryText(code) << '\n';
        break;
    }
    default:
        printDecoded(out, wiring, parseByteValue(line.operand));
        break;
    }
}

} // namespace

int runSegcode(const std::vector<std::string>& args, const std::string& besideSettingsPath,
               std::ostream& out, std::ostream& err) {
    try {
        run(parseCommandLine(args), besideSettingsPath, out);
    } catch (const UsageError& error) {
        err << "segcode: " << error.what() << '\n';
        return UsageErrorStatus;
    }
    return 0;
}

std::string besideSettingsPathFor(const std::string& executablePath) {
    const std::size_t slash = executablePath.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return executablePath.substr(0, slash + 1) + "segmentor.sav";
}
