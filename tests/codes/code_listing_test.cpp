#include "code_listing.h"
#include "formats.h"
#include "input_error.h"
#include "listing_header.h"
#include "text_listing.h"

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
                  "segments lit by a low bit, display turned 180 degrees.",
                  "Index with the character's code minus 0x20.",
              }));
}

TEST(TextListing, FaultsSayWhatIsWrongWithTheText) {
    struct Row {
        const char* name;
        std::string text;
        std::optional<std::size_t> digits;
        TextFault fault;
        const char* message;
    };
    const std::string eights(MaxDisplayDigits, '8');
    const Row rows[] = {
        {"punctuation", "a!b", {}, TextFault::NoGlyph, "'!' has no glyph in the font"},
        {"a letter beyond ASCII",
         "\xc3\xa9t\xc3\xa9",
         {},
         TextFault::NoGlyph,
         "'\xc3\xa9' (U+00E9) has no glyph in the font"},
        {"a line end", "1\n", {}, TextFault::NoGlyph, "'\\n' (U+000A) has no glyph in the font"},
        {"a byte that is no UTF-8",
         "1\xc3",
         {},
         TextFault::NoGlyph,
         "the byte 0xC3 has no glyph in the font"},
        {"wider than the display", "123", 2, TextFault::MoreDigitsThanGiven,
         "the text needs 3 digits, and the display has 2"},
        {"nothing to show",
         "",
         {},
         TextFault::NoDigit,
         "the text shows no digit; give at least one character"},
        {"one digit more than any display",
         eights + "8",
         {},
         TextFault::MoreDigitsThanAnyDisplay,
         "the text needs more than 255 digits, the most a display may have"},
        {"points alone count as digits",
         std::string(MaxDisplayDigits + 1, '.'),
         {},
         TextFault::MoreDigitsThanAnyDisplay,
         "the text needs more than 255 digits, the most a display may have"},
        {"a megabyte",
         std::string(1 << 20, '8'),
         {},
         TextFault::TooLong,
         "the text is longer than 1000 characters"},
        {"colons beyond the length",
         std::string(MaxTextLength + 1, ':'),
         {},
         TextFault::TooLong,
         "the text is longer than 1000 characters"},
    };
    for (const Row& row : rows) {
        try {
            textListing(row.text, row.digits, {}, {}, {2});
            ADD_FAILURE() << row.name << " was taken";
        } catch (const TextError& error) {
            EXPECT_EQ(error.fault, row.fault) << row.name;
            EXPECT_EQ(std::string(error.what()), row.message) << row.name;
        }
    }
}

TEST(TextListing, FaultsAreWordedInAFrontEndsTerms) {
    struct Row {
        const char* text;
        std::optional<std::size_t> digits;
        const char* worded;
    };
    const Row rows[] = {
        {"a!b", {}, "'!' has no glyph in the font (the font is elsewhere)"},
        {"123", 2, "the text needs 3 digits; Width gives 2"},
        {"", {}, "the text shows no digit; give at least one character"},
    };
    for (const Row& row : rows) {
        try {
            textListing(row.text, row.digits, {}, {});
            ADD_FAILURE() << row.text << " was taken";
        } catch (const TextError& error) {
            EXPECT_EQ(textFaultText(error, "Width", "the font is elsewhere"), row.worded)
                << row.text;
        }
    }
}

TEST(TextListing, TheMostDigitsAreShown) {
    const std::string eights(MaxDisplayDigits, '8');
    EXPECT_EQ(textListing(eights, {}, {}, {}).entries.size(), MaxDisplayDigits);
    EXPECT_EQ(textListing(eights + ".", MaxDisplayDigits, {}, {}).entries.size(), MaxDisplayDigits);
}

TEST(DigitCount, OneToTheMostDigitsAsAPersonTypesThem) {
    struct Row {
        const char* text;
        std::size_t count;
    };
    const Row taken[] = {{"1", 1}, {"255", 255}, {"0x10", 16}, {"008", 8}};
    for (const Row& row : taken)
        EXPECT_EQ(readDigitCount(row.text), row.count) << row.text;
    for (const char* refused : {"0", "256", "5000", "-1", "2.5", "1e2", "", " 4", "four"}) {
        try {
            readDigitCount(refused);
            ADD_FAILURE() << refused << " was taken";
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(refused) + "' is not a number of digits from 1 to 255");
        }
    }
}

// Clock and thermometer texts worked by hand under order:abcdefgh, where a digit's byte is its
// segment set: 2 is 0x5B and 0xDB with its point, the ring of the degree sign is abfg, 0x63.
TEST(TextListing, ColonAndDegreeSignByHand) {
    struct Row {
        const char* name;
        std::string text;
        std::optional<std::size_t> digits;
        ColonDigits colon;
        std::vector<std::string> glyphs;
        std::vector<int> codes;
    };
    const Row rows[] = {
        {"clock", "12:34", 4, {2}, {"1", "2:", "3", "4"}, {0x06, 0xDB, 0x4F, 0x66}},
        {"colon on two points",
         "12:34",
         4,
         {2, 3},
         {"1", "2:", "3", "4"},
         {0x06, 0xDB, 0xCF, 0x66}},
        {"aligned before the colon is placed",
         "9:41",
         4,
         {2},
         {"blank", "9:", "4", "1"},
         {0x00, 0xEF, 0x66, 0x06}},
        {"thermometer",
         "23\xc2\xb0"
         "C",
         {},
         {},
         {"2", "3", "\xc2\xb0", "C"},
         {0x5B, 0x4F, 0x63, 0x39}},
        {"colon after a blank digit",
         ":30",
         4,
         {2},
         {"blank", ":", "3", "0"},
         {0x00, 0x80, 0x4F, 0x3F}},
        {"after the second of two colon digits",
         "123:4",
         {},
         {2, 3},
         {"1", "2", "3:", "4"},
         {0x06, 0xDB, 0xCF, 0x66}},
        {"a point on another digit",
         "12:3.4",
         {},
         {2},
         {"1", "2:", "3.", "4"},
         {0x06, 0xDB, 0xCF, 0x66}},
        {"a point after the colon is a digit of its own",
         "1:.5",
         {},
         {1},
         {"1:", ".", "5"},
         {0x86, 0x80, 0x6D}},
        {"colon digits and no colon",
         "1234",
         {},
         {2},
         {"1", "2", "3", "4"},
         {0x06, 0x5B, 0x4F, 0x66}},
    };
    for (const Row& row : rows) {
        const CodeListing listing =
            textListing(row.text, row.digits, {Plain, false}, {}, row.colon);
        std::vector<std::string> glyphs;
        std::vector<int> codes;
        for (const ListingEntry& entry : listing.entries) {
            glyphs.push_back(entry.glyph);
            codes.push_back(entry.code);
        }
        EXPECT_EQ(glyphs, row.glyphs) << row.name;
        EXPECT_EQ(codes, row.codes) << row.name;
    }
}

// The degree sign takes two bytes and one column, so the columns and pictures stay aligned.
TEST(TextListing, ColumnsCountTheDegreeSignAsOneCharacter) {
    const CodeListing listing = textListing("\xc2\xb0"
                                            "C",
                                            {}, {Plain, false}, {});
    EXPECT_EQ(formatListing(listing, OutputFormat::Hex), "\"\xc2\xb0\"   0x63\n\"C\"   0x39\n");
    const std::string picture = formatListing(listing, OutputFormat::Picture);
    EXPECT_EQ(picture.substr(0, picture.find('\n')), "\"\xc2\xb0\"      \"C\"");
}

TEST(TextListing, ColonFaultsNameTheDigit) {
    struct Row {
        std::string text;
        std::optional<std::size_t> digits;
        ColonDigits colon;
        ColonFault fault;
        std::size_t digit;
        const char* message;
    };
    const Row rows[] = {
        {"12:34",
         4,
         {},
         ColonFault::NoColonDigits,
         0,
         "':' takes no digit of its own and needs the digits whose points light the colon"},
        {"1:234",
         4,
         {2},
         ColonFault::AfterOtherDigit,
         1,
         "the colon falls after digit 1, whose point does not light it"},
        {"12:3",
         4,
         {2},
         ColonFault::AfterOtherDigit,
         3,
         "the colon falls after digit 3, whose point does not light it"},
        {":12",
         {},
         {1},
         ColonFault::AfterOtherDigit,
         0,
         "the colon falls before digit 1, where no digit's point can light it"},
        {"12:34",
         {},
         {2, 5},
         ColonFault::DigitOffDisplay,
         5,
         "the colon is on digit 5, and the text takes 4 digits"},
        {"12.:34",
         {},
         {2},
         ColonFault::PointShared,
         2,
         "the point of digit 2 is both a '.' and the colon; on such a module the two are one LED"},
        {"12:3.4",
         {},
         {2, 3},
         ColonFault::PointShared,
         3,
         "the point of digit 3 is both a '.' and the colon; on such a module the two are one LED"},
    };
    for (const Row& row : rows) {
        try {
            textListing(row.text, row.digits, {}, {}, row.colon);
            ADD_FAILURE() << row.text << " was taken";
        } catch (const ColonError& error) {
            EXPECT_EQ(error.fault, row.fault) << row.text;
            EXPECT_EQ(error.digit, row.digit) << row.text;
            EXPECT_EQ(std::string(error.what()), row.message);
        }
    }
}

// Each front-end names its own field for the colon digits; the rest of the wording is shared.
TEST(TextListing, ColonFaultsAreWordedInAFrontEndsTerms) {
    struct Row {
        std::string text;
        std::optional<std::size_t> digits;
        ColonDigits colon;
        const char* worded;
    };
    const Row rows[] = {
        {"12:34", 4, {}, "':' needs Colon N, how to give it"},
        {"1:234", 4, {2}, "the colon falls after digit 1; Colon says digit 2"},
        {":12", {}, {1, 2}, "the colon falls before digit 1; Colon says digits 1 and 2"},
        {"12:34", {}, {2, 5}, "Colon says digits 2 and 5, and the text takes 4 digits"},
        {"12.:34",
         {},
         {2},
         "the point of digit 2 is both a '.' and the colon; on such a module the two are one LED"},
    };
    for (const Row& row : rows) {
        try {
            textListing(row.text, row.digits, {}, {}, row.colon);
            ADD_FAILURE() << row.text << " was taken";
        } catch (const ColonError& error) {
            EXPECT_EQ(colonFaultText(error, row.colon, "Colon", "Colon N, how to give it"),
                      row.worded)
                << row.text;
        }
    }
}

// Colon digits as the front-ends take them typed: one or two, in the order given; anything else
// is refused with the text quoted.
TEST(ReadColonDigits, OneOrTwoDigitsFromOne) {
    EXPECT_EQ(readColonDigits("2"), (ColonDigits{2}));
    EXPECT_EQ(readColonDigits("3,1"), (ColonDigits{3, 1}));
    EXPECT_EQ(readColonDigits("255"), (ColonDigits{255}));
    const std::string notDigits = " is not one or two digits from 1 to 255, such as 2 or 2,3";
    const struct {
        std::string_view text;
        std::string message;
    } faults[] = {
        {"", "''" + notDigits},
        {"0", "'0'" + notDigits},
        {"256", "'256'" + notDigits},
        {"x", "'x'" + notDigits},
        {"2,", "'2,'" + notDigits},
        {",2", "',2'" + notDigits},
        {"2,3,4", "'2,3,4'" + notDigits},
        {"2;3", "'2;3'" + notDigits},
        {"2,2", "digit 2 is given twice"},
    };
    for (const auto& fault : faults) {
        try {
            readColonDigits(fault.text);
            ADD_FAILURE() << "'" << fault.text << "' was taken";
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()), fault.message);
        }
    }
}

// The colon digits stand in the opening comment beside the other options, named as the front-end
// names them, and in JSON.
TEST(ListingHeader, RecordsTheColonDigits) {
    CodeListing one = textListing("12:34", 4, {Plain, false}, {}, {2});
    EXPECT_EQ(listingHeader(one, "").at(2),
              "segments lit by a high bit, display upright and not mirrored, colon on the point "
              "of digit 2.");
    one.choiceNames = {"--invert", "--flip", "--mirror", "--colon"};
    EXPECT_EQ(listingHeader(one, "").at(2),
              "segments lit by a high bit, display upright and not mirrored, colon on the point "
              "of digit 2 (--colon 2).");
    CodeListing two = textListing("12:34", 4, {Plain, false}, {true, false}, {2, 3});
    two.choiceNames = {"Invert", "Flip", "Mirror", "Colon on digits"};
    EXPECT_EQ(listingHeader(two, "").at(2),
              "segments lit by a high bit, display turned 180 degrees (Flip), colon on the "
              "points of digits 2 and 3 (Colon on digits 2,3).");
    EXPECT_NE(formatListing(two, OutputFormat::Json).find("\n    \"colon\": [2, 3],\n"),
              std::string::npos);
}

} // namespace
