#include "settings_report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each repair as the sentence every front-end shows; a user's field is quoted, and a long one is
// cut to a short piece.
TEST(SettingsReport, EachRepairInWords) {
    using Kind = SettingsRepair::Kind;
    struct Row {
        const char* name;
        SettingsRepair repair;
        std::string text;
    };
    const std::string cut(32, '4');
    const Row rows[] = {
        {"a field cut",
         {Kind::FieldCut, 2, cut},
         "the field of segment c, '" + cut +
             "', is cut after 32 characters and the rest is read as the next field"},
        {"a field that is no number",
         {Kind::MalformedField, 4, "1.5"},
         "the field of segment e, '1.5', is no number, or one out of range, and gives the mask 0"},
        {"a field of control bytes",
         {Kind::MalformedField, 0, "\x01\x7f"},
         "the field of segment a, '\\x01\\x7f', is no number, or one out of range, and gives the "
         "mask 0"},
        {"LF-only line ends",
         {Kind::LineFeedLineEnd, 0, ""},
         "the masks' line ends in LF alone, which ends no line, so the Invert word is not read "
         "and Invert is off; end the lines with CR LF"},
        {"a byte-order mark alone",
         {Kind::ByteOrderMark, 0, ""},
         "the file begins with a UTF-8 byte-order mark, which is read as the field of segment a, "
         "so it gets the mask 0 and every later number moves on to the next segment; save the "
         "file without the mark"},
        {"a byte-order mark joined to a number",
         {Kind::ByteOrderMark, 0, "16"},
         "the file begins with a UTF-8 byte-order mark, which makes the field of segment a, '16' "
         "after the mark, no number, so it gets the mask 0; save the file without the mark"},
        {"no data at all",
         {Kind::DataEnded, 0, ""},
         "the data end before the mask of segment a (at the end of the file or at a 0x1A byte), "
         "so a to h get the mask 0 and Invert is off"},
        {"the data end before the point",
         {Kind::DataEnded, 7, ""},
         "the data end before the mask of segment h (at the end of the file or at a 0x1A byte), "
         "so h gets the mask 0 and Invert is off"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(settingsRepairText(row.repair), row.text) << row.name;
}

TEST(SettingsReport, AFileTooLargeSaysItsSize) {
    EXPECT_EQ(settingsSizeText(52428800),
              "the file has 52428800 bytes, more than the 65536 any settings file may have");
}

} // namespace
