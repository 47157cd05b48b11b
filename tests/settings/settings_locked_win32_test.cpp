// Saving on Windows where the folder refuses new files, as under Program Files: a file the user
// may write is written in place, and the program's settings go to the roaming application data
// folder when there is no file beside it. The folder comes from the run that sets it up
// (tests/windows/locked_folder_test.sh), since a folder a program may not write in cannot be made
// from inside Wine. It is named in SEGMENTOR_LOCKED_FOLDER, holding writable.sav, which the user
// may write, and linked.sav with a second name.
#include "settings_fault.h"
#include "settings_file.h"
#include "settings_folder.h"
#include "settings_path.h"
#include "settings_samples.h"
#include "win32_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

class LockedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const wchar_t* folder = ::_wgetenv(L"SEGMENTOR_LOCKED_FOLDER");
        if (!folder)
            GTEST_SKIP() << "needs the folder that tests/windows/locked_folder_test.sh sets up";
        folder_ = folder;
        ASSERT_FALSE(folderTakesNewFiles(folder_ / L"probe.sav"))
            << "the user may create files in " << utf8Text(folder_.native());
    }

    std::string filePath(std::string_view name) const {
        return utf8Text((folder_ / wideText(name)).native());
    }

    std::string readFile(std::string_view name) const {
        std::ifstream in(folder_ / wideText(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.insert(utf8Text(entry.path().filename().native()));
        return names;
    }

    std::uint64_t indexOf(std::string_view name) const {
        const OwnedHandle file =
            ownedHandle(::CreateFileW((folder_ / wideText(name)).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr));
        FileStatus status;
        EXPECT_TRUE(file && statusOf(file.get(), status)) << name;
        return status.index;
    }

private:
    std::filesystem::path folder_;
};

// The new content is written over the longer old one and the file is cut to its length: the same
// file, nothing new in the folder.
TEST_F(LockedFolder, AFileTheUserMayWriteIsWrittenInPlace) {
    const std::set<std::string> before = entries();
    const std::uint64_t index = indexOf("writable.sav");
    ASSERT_GT(readFile("writable.sav").size(), DefaultFileInvertOn.size());
    EXPECT_EQ(SaveSettings(filePath("writable.sav"), DefaultSegmentMask, true), std::error_code());
    EXPECT_EQ(readFile("writable.sav"), DefaultFileInvertOn);
    EXPECT_EQ(indexOf("writable.sav"), index);
    EXPECT_EQ(entries(), before);
    SegmentMaskTable masks{};
    bool invert = false;
    ASSERT_TRUE(LoadSettings(filePath("writable.sav"), masks, invert));
    EXPECT_EQ(masks, DefaultSegmentMask);
    EXPECT_TRUE(invert);
}

// Written in place, a file with a second name would change under that name too.
TEST_F(LockedFolder, AFileWithAnotherNameIsLeftAsItIs) {
    const std::string content = readFile("linked.sav");
    EXPECT_EQ(SaveSettings(filePath("linked.sav"), DefaultSegmentMask, false),
              SettingsFault::SeveralNames);
    EXPECT_EQ(readFile("linked.sav"), content);
}

TEST_F(LockedFolder, NoFileIsMadeThere) {
    const std::set<std::string> before = entries();
    EXPECT_EQ(SaveSettings(filePath("new.sav"), DefaultSegmentMask, false),
              std::errc::permission_denied);
    EXPECT_EQ(entries(), before);
}

// Without a file beside it the program keeps its settings in the roaming application data folder;
// with one there it keeps using that one.
TEST_F(LockedFolder, WithoutAFileBesideTheProgramTheSettingsGoToTheApplicationData) {
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(settingsPathForProgram(filePath("segmentor.exe")),
              utf8Text(appData) + "\\Segmentor\\segmentor.sav");
    EXPECT_EQ(settingsPathForProgram(filePath("writable.exe")), filePath("writable.sav"));
}

} // namespace
