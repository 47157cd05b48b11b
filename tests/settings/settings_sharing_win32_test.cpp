// While the settings code has the file open, to read it, to write it in place, or as the new file
// of a replacement, another program may read it but neither write nor delete it; a file another
// program is writing is neither read nor written, and one another program only reads while
// forbidding its deletion is written in place.
#include "second_process_win32.h"
#include "settings_file.h"
#include "settings_folder.h"
#include "settings_samples.h"
#include "win32_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr DWORD Granted = 0;
constexpr DWORD SharingRefused = 1;

using SettingsSharing = SettingsFolder;

TEST_F(SettingsSharing, WhileTheFileIsOpenAnotherProgramMayOnlyReadIt) {
    struct Row {
        const char* name;
        DWORD access;
        DWORD disposition;
    };
    const Row rows[] = {
        {"loading", GENERIC_READ, OPEN_EXISTING},
        {"writing in place", GENERIC_WRITE, OPEN_EXISTING},
        {"the new file of a replacement", GENERIC_WRITE | DELETE, CREATE_NEW},
    };
    const std::wstring quoted = L"\"" + pathOf("seg.sav").native() + L"\"";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        if (row.disposition == OPEN_EXISTING)
            writeFile("seg.sav", HandEdited);
        OwnedHandle open = openSettingsFile(pathOf("seg.sav"), row.access, row.disposition);
        ASSERT_TRUE(open);
        EXPECT_EQ(runProgram(settingsProbe(), L"read " + quoted).status, Granted);
        EXPECT_EQ(runProgram(settingsProbe(), L"write " + quoted).status, SharingRefused);
        EXPECT_EQ(runProgram(settingsProbe(), L"delete " + quoted).status, SharingRefused);
        open.reset();
        EXPECT_EQ(runProgram(settingsProbe(), L"write " + quoted).status, Granted);
    }
}

// Another program holding the file open to write it, whatever it lets others do, keeps the
// settings from being read half-written and from being replaced under it.
TEST_F(SettingsSharing, AFileAnotherProgramIsWritingIsNeitherLoadedNorSaved) {
    for (const DWORD sharing :
         {DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
        SCOPED_TRACE(sharing);
        writeFile("seg.sav", HandEdited);
        const OwnedHandle writer =
            ownedHandle(::CreateFileW(pathOf("seg.sav").c_str(), GENERIC_WRITE, sharing, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(writer);
        SegmentMaskTable masks = Untouched;
        bool invert = false;
        const SettingsLoad load = LoadSettings(filePath("seg.sav"), masks, invert);
        EXPECT_FALSE(load);
        EXPECT_TRUE(load.unreadable());
        EXPECT_EQ(masks, Untouched);
        EXPECT_TRUE(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, true));
        EXPECT_EQ(readFile("seg.sav"), HandEdited);
        EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
    }
}

// A sync client or an editor may hold the file open to read it, letting others read and write it
// but not delete or rename it, so the file cannot be replaced; the save writes the new content
// over the old in place instead, as it would in a folder that takes no new files.
TEST_F(SettingsSharing, AFileHeldWithoutDeleteSharingIsWrittenInPlace) {
    writeFile("seg.sav", HandEdited + std::string(5000, '7'));
    ProgramBeside holder(settingsProbe(), L"hold \"" + pathOf("seg.sav").native() + L"\"");
    ASSERT_EQ(holder.nextLine(), "held");
    EXPECT_EQ(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, true), std::error_code());
    EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
    EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
    EXPECT_EQ(holder.finish(), Granted);
}

} // namespace
