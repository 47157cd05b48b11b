#include "settings_file.h"
#include "settings_folder.h"
#include "settings_samples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <system_error>

namespace {

const std::error_code NoError;

using SaveSettingsTest = SettingsFolder;

TEST_F(SaveSettingsTest, WritesTheTextByteForByte) {
    struct Row {
        const char* name;
        SegmentMaskTable masks;
        bool invert;
        std::string bytes;
    };
    const Row rows[] = {
        {"default, Invert off", DefaultSegmentMask, false, DefaultFileInvertOff},
        {"default, Invert on", DefaultSegmentMask, true, DefaultFileInvertOn},
        {"widest and narrowest",
         {0, 255, 10, 100, 9, 99, 199, 1},
         true,
         "   0 255  10 100   9  99 199   1\r\nTRUE\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(settingsText(row.masks, row.invert), row.bytes);
        EXPECT_EQ(SaveSettings(filePath("seg.sav"), row.masks, row.invert), NoError);
        EXPECT_EQ(readFile("seg.sav"), row.bytes);
    }
    EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
}

// Over the 32 tables of each polarity every value from 0 to 255 appears once, in varying fields.
TEST_F(SaveSettingsTest, SaveThenLoadGivesBackEveryByteValueInBothPolarities) {
    for (bool invert : {false, true}) {
        for (int first = 0; first < 256; first += SegmentCount) {
            SegmentMaskTable saved;
            for (int i = 0; i < SegmentCount; ++i)
                saved[i] = static_cast<std::uint8_t>((first + i * 37) % 256);
            SaveSettings(filePath("seg.sav"), saved, invert);
            SegmentMaskTable loaded{};
            bool loadedInvert = !invert;
            ASSERT_TRUE(LoadSettings(filePath("seg.sav"), loaded, loadedInvert));
            EXPECT_EQ(loaded, saved) << first;
            EXPECT_EQ(loadedInvert, invert) << first;
        }
    }
}

TEST_F(SaveSettingsTest, HandEditedValuesAreWrittenBackInTheProgramsOwnForm) {
    writeFile("seg.sav", HandEdited);
    SegmentMaskTable masks{};
    bool invert = false;
    ASSERT_TRUE(LoadSettings(filePath("seg.sav"), masks, invert));
    SaveSettings(filePath("seg.sav"), masks, invert);
    EXPECT_EQ(readFile("seg.sav"), "  16 255 255   0   7  16 128  44\r\nTRUE\r\n");
}

TEST_F(SaveSettingsTest, LongerOldFileIsReplacedWhole) {
    writeFile("seg.sav", std::string(5000, '7'));
    SaveSettings(filePath("seg.sav"), DefaultSegmentMask, true);
    EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
}

TEST_F(SaveSettingsTest, AFileInTheWayOfTheFolderSavesNothing) {
    writeFile("config", HandEdited);
    EXPECT_EQ(SaveSettings(filePath("config/segmentor/seg.sav"), DefaultSegmentMask, false),
              std::errc::not_a_directory);
    EXPECT_EQ(readFile("config"), HandEdited);
    EXPECT_EQ(SaveSettings("", DefaultSegmentMask, false), std::errc::no_such_file_or_directory);
}

} // namespace
