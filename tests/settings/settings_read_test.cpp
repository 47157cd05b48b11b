#include "settings_file.h"
#include "settings_folder.h"
#include "settings_samples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

constexpr SegmentMaskTable OneToEight{1, 2, 3, 4, 5, 6, 7, 8};

struct LayoutRow {
    const char* name;
    std::string content;
    SegmentMaskTable masks;
    bool invert;
};

class LoadSettingsTest : public SettingsFolder {
protected:
    // Invert starts opposite to the expected choice, so a load that forgets to set it shows. The
    // file's bytes held in memory read as the file does.
    void expectLoads(const LayoutRow& row) {
        SCOPED_TRACE(row.name);
        writeFile("seg.sav", row.content);
        SegmentMaskTable masks = Untouched;
        bool invert = !row.invert;
        const SettingsLoad load = LoadSettings(filePath("seg.sav"), masks, invert);
        ASSERT_TRUE(load);
        EXPECT_EQ(masks, row.masks);
        EXPECT_EQ(invert, row.invert);

        SegmentMaskTable fromBytes = Untouched;
        bool invertFromBytes = !row.invert;
        const SettingsLoad bytesLoad =
            readSettings(std::string_view(row.content), fromBytes, invertFromBytes);
        EXPECT_TRUE(bytesLoad);
        EXPECT_FALSE(bytesLoad.error);
        EXPECT_EQ(bytesLoad.repairs, load.repairs);
        EXPECT_EQ(fromBytes, row.masks);
        EXPECT_EQ(invertFromBytes, row.invert);
    }
};

TEST_F(LoadSettingsTest, DefaultFileInBothPolarities) {
    const LayoutRow rows[] = {
        {"Invert off",
         "\x20\x20\x31\x36\x20\x20\x36\x34\x20\x20\x20\x31\x20\x20\x20\x38\x20\x20\x20\x32\x20\x20"
         "\x33\x32\x20\x31\x32\x38\x20\x20\x20\x34\x0D\x0A\x46\x41\x4C\x53\x45\x0D\x0A",
         DefaultSegmentMask, false},
        {"Invert on", DefaultLine + "\x54\x52\x55\x45\x0D\x0A", DefaultSegmentMask, true},
    };
    for (const LayoutRow& row : rows)
        expectLoads(row);
}

// Each field goes whole to the number grammar in lenient mode (its own test tables the forms):
// its low eight bits, or 0 for a malformed one, and loading goes on. Bytes that are not blanks,
// high ones and DEL included, stay in the field.
TEST_F(LoadSettingsTest, EachFieldIsReadLeniently) {
    struct FieldRow {
        std::string field;
        int mask;
    };
    const FieldRow rows[] = {
        {"0x12345678", 0x78}, {"-1", 255},     {"0b10000", 16}, {"12a", 0},
        {"16\x80", 0},        {"\xC0\x31", 0}, {"\x7F", 0},
    };
    for (const FieldRow& row : rows) {
        SegmentMaskTable masks = OneToEight;
        masks[2] = static_cast<std::uint8_t>(row.mask);
        expectLoads(
            {row.field.c_str(), "1 2 " + row.field + " 4 5 6 7 8\r\nTRUE\r\n", masks, true});
    }
}

TEST_F(LoadSettingsTest, FieldsBlanksAndTheEndOfData) {
    const LayoutRow rows[] = {
        {"empty file", "", NoMasks, false},
        {"0x1A first", "\x1A" + DefaultLine + "TRUE\r\n", NoMasks, false},
        {"0x1A after the fifth number",
         "  16  64   1   8   2\x1A  32 128   4\r\nTRUE\r\n",
         {16, 64, 1, 8, 2, 0, 0, 0},
         false},
        {"0x1A ends a field",
         "16\x1A"
         "64",
         {16, 0, 0, 0, 0, 0, 0, 0},
         false},
        {"0x1A before the Invert line", "1 2 3 4 5 6 7 8 junk\x1A\r\nTRUE\r\n", OneToEight, false},
        {"0x1A inside the Invert word", DefaultLine + "T\x1A", DefaultSegmentMask, true},
        {"32 zeros then 5",
         std::string(32, '0') + "5 2 3 4 5 6 7 8\r\nT",
         {0, 5, 2, 3, 4, 5, 6, 7},
         true},
        {"long malformed run",
         std::string(40, 'a') + " 2 3 4 5 6 7\r\nT",
         {0, 0, 2, 3, 4, 5, 6, 7},
         true},
        {"tabs and runs of spaces", "16\t64 \t  1\t\t8     2 32\t128 4\r\nt\r\n",
         DefaultSegmentMask, true},
        {"four numbers on each of two lines", "16 64 1 8\r\n2 32 128 4\r\nTRUE\r\n",
         DefaultSegmentMask, true},
        {"DEL is no blank", "\x7F 16 64 1 8 2 32 128 4\r\nT", {0, 16, 64, 1, 8, 2, 32, 128}, true},
        {"NUL and control bytes between numbers", "16\0 64\x02 1\x1B 8\x7 2\x10 32\x1F 128 4\rT"s,
         DefaultSegmentMask, true},
        {"more than eight numbers", "1 2 3 4 5 6 7 8 9 10\r\nTRUE\r\n", OneToEight, true},
        {"fewer numbers than eight", "1 2 3\r\nTRUE\r\n", {1, 2, 3, 0, 0, 0, 0, 0}, false},
        {"the eighth number ends the data", "1 2 3 4 5 6 7 8", OneToEight, false},
    };
    for (const LayoutRow& row : rows)
        expectLoads(row);
}

TEST_F(LoadSettingsTest, LineEndsAndTheInvertWord) {
    const LayoutRow rows[] = {
        {"capital T", DefaultLine + "TRUE\r\n", DefaultSegmentMask, true},
        {"small t", DefaultLine + "true\r\n", DefaultSegmentMask, true},
        {"only the first character counts", DefaultLine + "Tomato", DefaultSegmentMask, true},
        {"FALSE", DefaultLine + "FALSE\r\n", DefaultSegmentMask, false},
        {"leading space", DefaultLine + " TRUE\r\n", DefaultSegmentMask, false},
        {"non-Latin first byte", DefaultLine + "\xD4RUE\r\n", DefaultSegmentMask, false},
        {"empty line before the word", DefaultLine + "\r\nTRUE\r\n", DefaultSegmentMask, false},
        {"no line after the numbers", DefaultLine, DefaultSegmentMask, false},
        {"no line end after the word", DefaultLine + "TRUE", DefaultSegmentMask, true},
        {"CR alone ends a line", "1 2 3 4 5 6 7 8\rT", OneToEight, true},
        {"CR CR leaves an empty word", "1 2 3 4 5 6 7 8\r\rT", OneToEight, false},
        {"an LF after the line end starts the word", "1 2 3 4 5 6 7 8\r\n\nT", OneToEight, false},
        {"LF-only lines", "1 2 3 4 5 6 7 8\nTRUE\n", OneToEight, false},
        {"LF between numbers", "1\n2\n3\n4\n5\n6\n7\n8\r\nTRUE\r\n", OneToEight, true},
        {"text after the eighth number", "1 2 3 4 5 6 7 8 TRUE\r\nFALSE\r\n", OneToEight, false},
    };
    for (const LayoutRow& row : rows)
        expectLoads(row);
}

// The reader takes the file in chunks; fields, line ends and long lines that straddle a chunk's
// end must read as they would anywhere else.
TEST_F(LoadSettingsTest, ChunkBoundariesChangeNothing) {
    const std::size_t chunk = SettingsReadChunk;
    const std::string numbers = "16 64 1 8 2 32 128 4";
    std::vector<LayoutRow> rows;
    for (std::size_t before : {1, 2, 3, 4, 5, 33})
        rows.push_back({"field across the boundary",
                        std::string(chunk - before, ' ') + DefaultLine + "TRUE\r\n",
                        DefaultSegmentMask, true});
    for (std::size_t cr : {chunk - 1, chunk, 2 * chunk - 1})
        rows.push_back({"CR LF across the boundary",
                        numbers + std::string(cr - numbers.size(), ' ') + "\r\nt",
                        DefaultSegmentMask, true});
    rows.push_back({"line of several chunks",
                    numbers + " " + std::string(3 * chunk + 7, 'x') + "\r\nT", DefaultSegmentMask,
                    true});
    rows.push_back({"0x1A deep in a long line",
                    numbers + " " + std::string(2 * chunk, 'x') + "\x1A\r\nT", DefaultSegmentMask,
                    false});
    rows.push_back({"blanks of several chunks", std::string(3 * chunk, '\n') + numbers + "\rT",
                    DefaultSegmentMask, true});
    for (const LayoutRow& row : rows)
        expectLoads(row);
}

// What the reader puts right in a hand-edited file comes back in the order met, with the mask
// it concerns and the field as read; a file the program wrote and the other number forms need no
// repair. Data that end before the eighth number are told once, at the first mask they leave 0.
TEST_F(LoadSettingsTest, RepairsComeBackAsData) {
    using Kind = SettingsRepair::Kind;
    const std::string digits34 = "1234567890123456789012345678901234";
    const std::string zeros32 = std::string(32, '0');
    struct Row {
        const char* name;
        std::string content;
        std::vector<SettingsRepair> repairs;
    };
    const Row rows[] = {
        {"the program's own file", DefaultLine + "FALSE\r\n", {}},
        {"other number forms", "$10 x40 +1 010 0b10 0X20 -128 256\r\nT", {}},
        {"fewer numbers than eight", "1 2 3", {{Kind::DataEnded, 3, ""}}},
        {"an empty file", "", {{Kind::DataEnded, 0, ""}}},
        {"blanks alone", " \r\n\t ", {{Kind::DataEnded, 0, ""}}},
        {"0x1A after the fifth number",
         "1 2 3 4 5\x1a 6 7 8\r\nTRUE\r\n",
         {{Kind::DataEnded, 5, ""}}},
        {"0x1A right after the eighth number, before the Invert word",
         "1 2 3 4 5 6 7 8\x1a\r\nTRUE\r\n",
         {}},
        {"a byte-order mark before the program's own file",
         "\xef\xbb\xbf" + DefaultLine + "FALSE\r\n",
         {{Kind::ByteOrderMark, 0, ""}}},
        {"a byte-order mark joined to the first number",
         "\xef\xbb\xbf"
         "16 64 1 8 2 32 128 4\r\nT",
         {{Kind::ByteOrderMark, 0, "16"}}},
        {"a byte-order mark's bytes later are no mark",
         "1 \xef\xbb\xbf 3 4 5 6 7 8\r\nT",
         {{Kind::MalformedField, 1, "\xef\xbb\xbf"}}},
        {"numbers on LF-only lines, CR LF after the eighth", "1\n2\n3\n4\n5\n6\n7\n8\r\nT", {}},
        {"text after the eighth number", "1 2 3 4 5 6 7 8 junk\r\nT", {}},
        {"34 digits: cut, and out of range",
         "1 2 " + digits34 + " 4 5 6 7 8\r\nT",
         {{Kind::FieldCut, 2, digits34.substr(0, 32)},
          {Kind::MalformedField, 2, digits34.substr(0, 32)}}},
        {"32 zeros then 5: cut only",
         zeros32 + "5 2 3 4 5 6 7 8\r\nT",
         {{Kind::FieldCut, 0, zeros32}}},
        {"malformed fields",
         "1 1.5 3 4 5 0x 7 -$1\r\nT",
         {{Kind::MalformedField, 1, "1.5"},
          {Kind::MalformedField, 5, "0x"},
          {Kind::MalformedField, 7, "-$1"}}},
        {"the Invert word read as a number",
         "1 2 3\r\nTRUE\r\n",
         {{Kind::MalformedField, 3, "TRUE"}, {Kind::DataEnded, 4, ""}}},
        {"LF-only lines, Invert on", "1 2 3 4 5 6 7 8\nTRUE\n", {{Kind::LineFeedLineEnd, 0, ""}}},
        {"LF-only lines, Invert off",
         DefaultLine.substr(0, 32) + "\nFALSE\n",
         {{Kind::LineFeedLineEnd, 0, ""}}},
        {"an LF alone before the CR",
         "1 2 3 4 5 6 7 8\nTRUE\r\n",
         {{Kind::LineFeedLineEnd, 0, ""}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("seg.sav", row.content);
        SegmentMaskTable masks = Untouched;
        bool invert = false;
        const SettingsLoad load = LoadSettings(filePath("seg.sav"), masks, invert);
        EXPECT_TRUE(load.loaded);
        EXPECT_FALSE(load.unreadable()) << load.error.message();
        EXPECT_EQ(load.repairs, row.repairs);
    }
}

} // namespace
