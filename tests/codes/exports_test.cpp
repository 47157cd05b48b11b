#include "exports.h"
#include "formats.h"
#include "listing_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// With PlainMasks "1." lights b, c and h, 0x86; "-" lights g, 0x40. Under Invert those become
// 0x79 and 0xBF.
CodeListing twoDigitText(bool invert) {
    CodeListing listing;
    listing.kind = ListingKind::Text;
    listing.wiring.masks = PlainMasks;
    listing.wiring.invert = invert;
    listing.entries = {{"1.", 0x86, static_cast<std::uint8_t>(invert ? 0x79 : 0x86)},
                       {"-", 0x40, static_cast<std::uint8_t>(invert ? 0xBF : 0x40)}};
    return listing;
}

// A text of the given number of digits, every one blank.
CodeListing blankText(std::size_t digits) {
    CodeListing listing;
    listing.kind = ListingKind::Text;
    listing.entries.assign(digits, ListingEntry{" ", 0, 0});
    return listing;
}

const std::string PlainHeader = "Segment text, one byte per display digit from the left,\n"
                                "@ for the wiring a=Q0 b=Q1 c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7;\n"
                                "@ segments lit by a high bit, display upright and not mirrored.\n";

// The header with each line's comment mark in place of '@'.
std::string header(const std::string& mark) {
    std::string text = mark + ' ';
    for (char ch : PlainHeader) {
        if (ch == '@')
            text += mark;
        else
            text += ch;
    }
    return text;
}

struct WholeOutput {
    const char* name;
    OutputFormat format;
    std::string expected;
};

void PrintTo(const WholeOutput& row, std::ostream* os) {
    *os << row.name;
}

class ExportOfATwoDigitText : public testing::TestWithParam<WholeOutput> {};

TEST_P(ExportOfATwoDigitText, IsWrittenOutWhole) {
    EXPECT_EQ(formatListing(twoDigitText(false), GetParam().format), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, ExportOfATwoDigitText,
    testing::Values(
        WholeOutput{"Arduino", OutputFormat::Arduino,
                    "/* Segment text, one byte per display digit from the left,\n"
                    "   for the wiring a=Q0 b=Q1 c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7;\n"
                    "   segments lit by a high bit, display upright and not mirrored.\n"
                    "   Read an entry with pgm_read_byte(&segment_text[i]). */\n"
                    "#include <stdint.h>\n"
                    "#include <avr/pgmspace.h>\n"
                    "\n"
                    "const uint8_t segment_text[2] PROGMEM = {\n"
                    "    0x86, /* \"1.\": b c h */\n"
                    "    0x40, /* \"-\": g */\n"
                    "};\n"},
        WholeOutput{"Python", OutputFormat::Python,
                    header("#") + "SEGMENT_TEXT = bytes((\n"
                                  "    0x86,  # \"1.\": b c h\n"
                                  "    0x40,  # \"-\": g\n"
                                  "))\n"},
        WholeOutput{"Rust", OutputFormat::Rust,
                    header("//") + "pub const SEGMENT_TEXT: [u8; 2] = [\n"
                                   "    0x86, // \"1.\": b c h\n"
                                   "    0x40, // \"-\": g\n"
                                   "];\n"},
        // Two digits need a one-bit index, which leaves no index without an entry; the default
        // stays so that the decoder is combinational whatever the text.
        WholeOutput{"Verilog", OutputFormat::Verilog,
                    header("//") +
                        "// An index with no entry gives the blank code 0x00, no segment lit.\n"
                        "module segment_text(input wire [0:0] index, output reg [7:0] code);\n"
                        "    always @(*) begin\n"
                        "        case (index)\n"
                        "            1'd0: code = 8'h86; // \"1.\": b c h\n"
                        "            1'd1: code = 8'h40; // \"-\": g\n"
                        "            default: code = 8'h00;\n"
                        "        endcase\n"
                        "    end\n"
                        "endmodule\n"},
        WholeOutput{"Vhdl", OutputFormat::Vhdl,
                    header("--") +
                        "-- An index with no entry gives the blank code 0x00, no segment lit.\n"
                        "library ieee;\n"
                        "use ieee.std_logic_1164.all;\n"
                        "use ieee.numeric_std.all;\n"
                        "\n"
                        "entity segment_text is\n"
                        "    port (\n"
                        "        index : in unsigned(0 downto 0);\n"
                        "        code : out std_logic_vector(7 downto 0)\n"
                        "    );\n"
                        "end entity segment_text;\n"
                        "\n"
                        "architecture lookup of segment_text is\n"
                        "begin\n"
                        "    process (index)\n"
                        "    begin\n"
                        "        case to_integer(index) is\n"
                        "            when 0 => code <= x\"86\"; -- \"1.\": b c h\n"
                        "            when 1 => code <= x\"40\"; -- \"-\": g\n"
                        "            when others => code <= x\"00\";\n"
                        "        end case;\n"
                        "    end process;\n"
                        "end architecture lookup;\n"},
        WholeOutput{"Asm", OutputFormat::Asm,
                    "/* Segment text, one byte per display digit from the left,\n"
                    "   for the wiring a=Q0 b=Q1 c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7;\n"
                    "   segments lit by a high bit, display upright and not mirrored. */\n"
                    "    .global segment_text\n"
                    "segment_text:\n"
                    "    .byte 0x86 /* \"1.\": b c h */\n"
                    "    .byte 0x40 /* \"-\": g */\n"},
        WholeOutput{"Json", OutputFormat::Json,
                    "{\n"
                    "    \"name\": \"segment_text\",\n"
                    "    \"wiring\": {\n"
                    "        \"masks\": [1, 2, 4, 8, 16, 32, 64, 128],\n"
                    "        \"order\": \"order:abcdefgh\",\n"
                    "        \"text\": \"a=Q0 b=Q1 c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7\"\n"
                    "    },\n"
                    "    \"invert\": false,\n"
                    "    \"flip\": false,\n"
                    "    \"mirror\": false,\n"
                    "    \"point\": false,\n"
                    "    \"colon\": [],\n"
                    "    \"entries\": [\n"
                    "        {\"glyph\": \"1.\", \"segments\": \"bch\", \"code\": 134},\n"
                    "        {\"glyph\": \"-\", \"segments\": \"g\", \"code\": 64}\n"
                    "    ]\n"
                    "}\n"}),
    [](const testing::TestParamInfo<WholeOutput>& info) { return info.param.name; });

// The narrowest index that reaches every digit, and one bit even for a single digit.
TEST(ExportTextIndex, IsTheNarrowestThatReachesEveryDigit) {
    struct Row {
        std::size_t digits;
        const char* verilogPort;
        const char* vhdlPort;
    };
    const Row rows[] = {
        {1, "input wire [0:0] index", "index : in unsigned(0 downto 0)"},
        {2, "input wire [0:0] index", "index : in unsigned(0 downto 0)"},
        {3, "input wire [1:0] index", "index : in unsigned(1 downto 0)"},
        {4, "input wire [1:0] index", "index : in unsigned(1 downto 0)"},
        {5, "input wire [2:0] index", "index : in unsigned(2 downto 0)"},
        {8, "input wire [2:0] index", "index : in unsigned(2 downto 0)"},
        {9, "input wire [3:0] index", "index : in unsigned(3 downto 0)"},
        {16, "input wire [3:0] index", "index : in unsigned(3 downto 0)"},
        {17, "input wire [4:0] index", "index : in unsigned(4 downto 0)"},
    };
    for (const Row& row : rows) {
        const CodeListing listing = blankText(row.digits);
        EXPECT_NE(formatListing(listing, OutputFormat::Verilog).find(row.verilogPort),
                  std::string::npos)
            << row.digits << " digits";
        EXPECT_NE(formatListing(listing, OutputFormat::Vhdl).find(row.vhdlPort), std::string::npos)
            << row.digits << " digits";
    }
}

// The blank default is the code of no segment: 0x00, and all ones on a display lit by a low bit,
// whatever the wiring.
TEST(ExportDecoderDefault, IsTheBlankCodeInEitherPolarity) {
    struct Row {
        const char* name;
        SegmentMaskTable masks;
        bool invert;
        const char* verilog;
        const char* vhdl;
    };
    const Row rows[] = {
        {"default wiring, high", DefaultSegmentMask, false, "default: code = 8'h00;",
         "when others => code <= x\"00\";"},
        {"default wiring, low", DefaultSegmentMask, true, "default: code = 8'hFF;",
         "when others => code <= x\"FF\";"},
        {"unwired bits, low",
         {3, 0, 4, 8, 16, 32, 64, 0},
         true,
         "default: code = 8'hFF;",
         "when others => code <= x\"FF\";"},
    };
    for (const Row& row : rows) {
        CodeListing listing = twoDigitText(row.invert);
        listing.wiring.masks = row.masks;
        EXPECT_NE(formatListing(listing, OutputFormat::Verilog).find(row.verilog),
                  std::string::npos)
            << row.name;
        EXPECT_NE(formatListing(listing, OutputFormat::Vhdl).find(row.vhdl), std::string::npos)
            << row.name;
    }
}

// The font's decoders take the character's own code: 'A' is 0x41, the 34th entry from the space.
TEST(ExportFontDecoder, IsIndexedByTheCharactersCode) {
    CodeListing listing;
    listing.kind = ListingKind::Font;
    for (char ch = ' '; ch <= '~'; ++ch)
        listing.entries.push_back({std::string(1, ch), 0, 0});
    listing.entries['A' - ' '] = {"A", 0x77, 0xF3};
    const std::string verilog = formatListing(listing, OutputFormat::Verilog);
    EXPECT_NE(verilog.find("module segment_font(input wire [7:0] ch, output reg [7:0] code);"),
              std::string::npos);
    EXPECT_NE(verilog.find("\n            8'h20: code = 8'h00; // ' '\n"), std::string::npos);
    EXPECT_NE(verilog.find("\n            8'h41: code = 8'hF3; // 'A': a b c e f g\n"),
              std::string::npos);
    EXPECT_NE(verilog.find("\n            8'h7E: code = 8'h00; // '~'\n"), std::string::npos);
    const std::string vhdl = formatListing(listing, OutputFormat::Vhdl);
    EXPECT_NE(vhdl.find("ch : in unsigned(7 downto 0);"), std::string::npos);
    EXPECT_NE(vhdl.find("\n            when 16#41# => code <= x\"F3\"; -- 'A': a b c e f g\n"),
              std::string::npos);
    EXPECT_NE(formatListing(listing, OutputFormat::Python).find("# Index with ord(ch) - 0x20.\n"),
              std::string::npos);
    EXPECT_NE(formatListing(listing, OutputFormat::Arduino)
                  .find("const uint8_t segment_font[95] PROGMEM = {\n"),
              std::string::npos);
}

// The opening comment's options line, for each way of mounting the display, told in words and
// by the names the front-end gives the choices, when it gives any.
TEST(ExportHeader, NamesPolarityMountingAndPoint) {
    constexpr ChoiceNames options{"--invert", "--flip", "--mirror", "--colon"};
    constexpr ChoiceNames fields{"Invert", "Flip", "Mirror", "Colon on digits"};
    struct Row {
        bool invert;
        bool flip;
        bool mirror;
        bool withPoint;
        ChoiceNames names;
        const char* line;
    };
    const Row rows[] = {
        {false, false, false, false, options,
         "segments lit by a high bit, display upright and not mirrored."},
        {true, true, false, false, options,
         "segments lit by a low bit (--invert), display turned 180 degrees (--flip)."},
        {false, false, true, true, options,
         "segments lit by a high bit, display seen in a mirror (--mirror), point lit in every "
         "entry."},
        {true, true, true, false, options,
         "segments lit by a low bit (--invert), display turned 180 degrees and seen in a mirror "
         "(--flip --mirror)."},
        {true, true, true, false, fields,
         "segments lit by a low bit (Invert), display turned 180 degrees and seen in a mirror "
         "(Flip Mirror)."},
        {true, false, true, false, {}, "segments lit by a low bit, display seen in a mirror."},
    };
    for (const Row& row : rows) {
        CodeListing listing = twoDigitText(row.invert);
        listing.view.flip = row.flip;
        listing.view.mirror = row.mirror;
        listing.withPoint = row.withPoint;
        listing.choiceNames = row.names;
        EXPECT_EQ(outputLines(formatListing(listing, OutputFormat::Rust))[2],
                  std::string("// ") + row.line);
        EXPECT_EQ(outputLines(formatListing(listing, OutputFormat::Asm))[2],
                  std::string("   ") + row.line + " */");
    }
}

TEST(ExportJson, StatesTheOptionsAsBooleans) {
    CodeListing listing = twoDigitText(true);
    listing.view.mirror = true;
    const std::string json = formatListing(listing, OutputFormat::Json);
    EXPECT_NE(json.find("\"invert\": true,\n    \"flip\": false,\n    \"mirror\": true,\n"),
              std::string::npos);
    EXPECT_NE(json.find("{\"glyph\": \"1.\", \"segments\": \"bch\", \"code\": 121}"),
              std::string::npos);
}

// A wiring with no order: form states null there, and its warnings one to a string.
TEST(ExportWiringJson, StatesOrderOrNullAndTheWarnings) {
    struct Row {
        const char* name;
        PortWiring wiring;
        const char* expected;
    };
    const Row rows[] = {
        {"default wiring",
         {DefaultSegmentMask, false},
         "{\n"
         "    \"masks\": [16, 64, 1, 8, 2, 32, 128, 4],\n"
         "    \"order\": \"order:cehdafbg\",\n"
         "    \"text\": \"a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2\",\n"
         "    \"invert\": false,\n"
         "    \"warnings\": []\n"
         "}\n"},
        {"unwired point, low",
         {{1, 2, 4, 8, 16, 32, 64, 0}, true},
         "{\n"
         "    \"masks\": [1, 2, 4, 8, 16, 32, 64, 0],\n"
         "    \"order\": \"order:abcdefg-\",\n"
         "    \"text\": \"a=Q0 b=Q1 c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=none\",\n"
         "    \"invert\": true,\n"
         "    \"warnings\": [\n"
         "        \"Q7 drives no segment\",\n"
         "        \"segment h has no port bit and never lights\"\n"
         "    ]\n"
         "}\n"},
        {"segment on two bits",
         {{3, 0, 4, 8, 16, 32, 64, 128}, false},
         "{\n"
         "    \"masks\": [3, 0, 4, 8, 16, 32, 64, 128],\n"
         "    \"order\": null,\n"
         "    \"text\": \"a=Q0+Q1 b=none c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7\",\n"
         "    \"invert\": false,\n"
         "    \"warnings\": [\n"
         "        \"segment a has several port bits, Q0+Q1\",\n"
         "        \"segment b has no port bit and never lights\"\n"
         "    ]\n"
         "}\n"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(wiringJson(row.wiring), row.expected) << row.name;
}

// Labels that would end or nest a comment, or end a string, in one language or another.
TEST(ExportLabels, CannotBreakACommentOrAString) {
    struct Row {
        const char* label;
        OutputFormat format;
        const char* entryLine;
    };
    const Row rows[] = {
        {"*/", OutputFormat::Arduino, "    0x00, /* \"* /\" */"},
        {"/*", OutputFormat::Arduino, "    0x00, /* \"/ *\" */"},
        {"*/", OutputFormat::Asm, "    .byte 0x00 /* \"* /\" */"},
        {"\\", OutputFormat::Rust, "    0x00, // \"\\\\\""},
        {"\"", OutputFormat::Json,
         "        {\"glyph\": \"\\\"\", \"segments\": \"\", \"code\": 0}"},
        {"\\", OutputFormat::Json,
         "        {\"glyph\": \"\\\\\", \"segments\": \"\", \"code\": 0}"},
        {"--", OutputFormat::Vhdl, "            when 0 => code <= x\"00\"; -- \"--\""},
    };
    for (const Row& row : rows) {
        CodeListing listing = blankText(1);
        listing.entries[0].glyph = row.label;
        const std::vector<std::string> lines = outputLines(formatListing(listing, row.format));
        EXPECT_NE(std::find(lines.begin(), lines.end(), row.entryLine), lines.end())
            << row.label << " should give " << row.entryLine;
    }
}

} // namespace
