#include "code_listing.h"
#include "formats.h"
#include "input_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

constexpr SegmentMaskTable Plain{1, 2, 4, 8, 16, 32, 64, 128};
// a and d share Q3 under otherwise the default wiring; nothing drives Q4.
constexpr SegmentMaskTable SharedQ3{8, 64, 1, 8, 2, 32, 128, 4};

// Each glyph's byte is the union of its segments' bits, so a glyph that lights a or d lights
// both, and a glyph that lights both still gets Q3: 0 (abcdef) is 0x6B, not 0x63.
TEST(TableListing, SharedBitByHand) {
    const CodeListing listing = tableListing({SharedQ3, false}, {}, false);
    const std::pair<const char*, int> rows[] = {
        {"0", 0x6B}, {"1", 0x41}, {"2", 0xCA}, {"4", 0xE1},     {"7", 0x49},
        {"C", 0x2A}, {"L", 0x2A}, {"-", 0x80}, {"blank", 0x00},
    };
    for (const auto& [glyph, code] : rows) {
        const auto entry = std::find_if(listing.entries.begin(), listing.entries.end(),
                                        [&](const ListingEntry& e) { return e.glyph == glyph; });
        ASSERT_NE(entry, listing.entries.end()) << glyph;
        EXPECT_EQ(entry->code, code) << glyph;
    }
}

TEST(TextListing, SharedBitByHandUnderInvert) {
    const CodeListing listing = textListing("7-.", 4, {SharedQ3, true}, {});
    ASSERT_EQ(listing.entries.size(), 4u);
    const std::pair<const char*, int> rows[] = {
        {"blank", 0xFF}, {"blank", 0xFF}, {"7", 0xB6}, {"-.", 0x7B}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(listing.entries[i].glyph, rows[i].first) << i;
        EXPECT_EQ(listing.entries[i].code, rows[i].second) << i;
    }
}

// The shared bit is named once, in the opening comment, in every language.
TEST(ListingHeader, NamesEachSharedBitOnce) {
    const CodeListing shared = tableListing({SharedQ3, false}, {}, false);
    const std::vector<std::string> expected{
        "Segment codes of the table's glyphs,",
        "for the wiring a=Q3 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2;",
        "segments lit by a high bit, display upright and not mirrored.",
        "Q3 drives a and d together, so an entry that lights one of them lights them all.",
    };
    EXPECT_EQ(listingHeader(shared, ""), expected);
    const std::string c = formatListing(shared, OutputFormat::C);
    EXPECT_EQ(c.rfind("/* Segment codes of the table's glyphs,\n"
                      "   for the wiring a=Q3 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2;\n"
                      "   segments lit by a high bit, display upright and not mirrored.\n"
                      "   Q3 drives a and d together, so an entry that lights one of them lights "
                      "them all. */\n"
                      "static const unsigned char segment_codes[22] = {\n",
                      0),
              0u)
        << c;
    EXPECT_EQ(c.find("drives", c.find("*/")), std::string::npos);
    const CodeListing font = fontListing({Plain, true}, {true, false});
    EXPECT_EQ(listingHeader(font, "Index with the character's code minus 0x20."),
              (std::vector<std::string>{
                  "Segment font of the printable ASCII characters 0x20 to 0x7E,",
                  "for the wiring a=Q0 b=Q1 c=Q2 d=Q3 e=Q4 f=Q5 g=Q6 h=Q7;",
                  "segments lit by a low bit (--invert), display turned 180 degrees (--flip).",
                  "Index with the character's code minus 0x20.",
              }));
}

TEST(TextListing, FaultsNameCharacters) {
    struct Row {
        std::string text;
        std::optional<std::size_t> digits;
        const char* message;
    };
    const Row rows[] = {
        {"a!b", {}, "'!' has no glyph in the font (see 'segcode help font')"},
        {"\xc3\xa9t\xc3\xa9",
         {},
         "'\xc3\xa9' (U+00E9) has no glyph in the font (see 'segcode help "
         "font')"},
        {"1\n", {}, "'\\n' (U+000A) has no glyph in the font (see 'segcode help font')"},
        {"1\xc3", {}, "the byte 0xC3 has no glyph in the font (see 'segcode help font')"},
        {"123", 2, "the text needs 3 digits; --digits gives 2"},
        {"", {}, "the text shows no digit; give at least one character"},
    };
    for (const Row& row : rows) {
        try {
            textListing(row.text, row.digits, {}, {});
            ADD_FAILURE() << row.text << " was taken";
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()), row.message);
        }
    }
}

} // namespace
