// Where the settings file lies on Windows: beside the executable that GetModuleFileNameW names,
// at any length and with any characters, or in the roaming application data folder, and what a
// symbolic link at the file's name does.
#include "second_process_win32.h"
#include "settings_fault.h"
#include "settings_file.h"
#include "settings_folder.h"
#include "settings_path.h"
#include "settings_samples.h"
#include "win32_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

// What %APPDATA% names, as the system sets it for the user's programs.
std::string appDataVariable() {
    const wchar_t* folder = ::_wgetenv(L"APPDATA");
    return folder ? utf8Text(folder) : std::string();
}

std::string lines(std::string text) {
    std::erase(text, '\r');
    return text;
}

TEST(OwnExecutablePath, IsTheRunningTestBesideWhichItsSettingsLie) {
    const std::string executable = ownExecutablePath();
    ASSERT_TRUE(executable.ends_with("\\settings_tests.exe")) << executable;
    EXPECT_EQ(executable[1], ':') << executable;
    EXPECT_EQ(SettingsFilePath(), executable.substr(0, executable.size() - 4) + ".sav");
}

class ProgramCopy : public SettingsFolder {
protected:
    // Copies the probe to name.exe with its settings file name.sav beside it, and runs it.
    ProgramRun runCopy(const std::string& name) {
        EXPECT_FALSE(SaveSettings(filePath(name + ".sav"), DefaultSegmentMask, true));
        EXPECT_TRUE(::CopyFileW(longPath(settingsProbe()).c_str(),
                                longPath(pathOf(name + ".exe")).c_str(), TRUE));
        return runProgram(longPath(pathOf(name + ".exe")), L"where");
    }
};

// A copy of a program under a name with two dots and characters of no code page finds its file
// beside itself and reads it.
TEST_F(ProgramCopy, FindsItsFileBesideItselfWhateverItsName) {
    const std::string rows[] = {"seg.old", "Сегментор°\\Сегментор.old", "\xF0\x9F\x94\xA2 23°C"};
    for (const std::string& name : rows) {
        SCOPED_TRACE(name);
        emptyFolder();
        const ProgramRun run = runCopy(name);
        EXPECT_EQ(run.status, 0u) << "start error " << run.startError;
        EXPECT_EQ(lines(run.out), filePath(name + ".sav") + "\nloaded\n");
    }
}

// The same far past the 260 characters of MAX_PATH. Wine 8 starts no program from a path that
// long (CreateProcessW answers ERROR_FILE_NOT_FOUND or ERROR_INVALID_NAME); there the long path
// is shown for the file alone, by the save tests.
TEST_F(ProgramCopy, FindsItsFileBesideItselfInALongPath) {
    std::string name;
    while (filePath(name).size() < 300)
        name += "a folder with a rather long name of forty\\";
    name += "segmentor";
    const ProgramRun run = runCopy(name);
    if (run.startError != ERROR_SUCCESS)
        GTEST_SKIP() << "this system starts no program from a path over MAX_PATH (error "
                     << run.startError << ")";
    EXPECT_EQ(run.status, 0u) << "start error " << run.startError;
    EXPECT_EQ(lines(run.out), filePath(name + ".sav") + "\nloaded\n");
}

using SettingsPlaceWindows = SettingsFolder;

TEST_F(SettingsPlaceWindows, BesideTheExecutableWhenTheFileIsThereOrTheFolderTakesIt) {
    EXPECT_EQ(settingsPathForProgram(filePath("segmentor.exe")), filePath("segmentor.sav"));
    // Finding out that the folder takes a file leaves none there.
    EXPECT_TRUE(entries().empty());
    writeFile("segmentor.sav", HandEdited);
    EXPECT_EQ(settingsPathForProgram(filePath("segmentor.exe")), filePath("segmentor.sav"));
    EXPECT_EQ(windowSettingsPathBeside(filePath("segcode.exe")), filePath("segmentor.sav"));
}

// As a build with SEGMENTOR_SETTINGS_IN_CONFIG_DIR places it.
TEST_F(SettingsPlaceWindows, ConfigurationFolderOnlyIsTheRoamingApplicationData) {
    const std::string appData = appDataVariable();
    ASSERT_FALSE(appData.empty());
    writeFile("segmentor.sav", HandEdited);
    const std::string roaming = appData + "\\Segmentor\\segmentor.sav";
    EXPECT_EQ(settingsPathForProgram(filePath("segmentor.exe"), SettingsPlace::ConfigFolderOnly),
              roaming);
    EXPECT_EQ(windowSettingsPathBeside(filePath("segcode.exe"), SettingsPlace::ConfigFolderOnly),
              roaming);
    EXPECT_EQ(settingsPathForProgram(filePath("tools.old.exe"), SettingsPlace::ConfigFolderOnly),
              appData + "\\Segmentor\\tools.old.sav");
}

// The user's own symbolic link is followed: the file it leads to is read and replaced, and the
// link stays. Wine 8 makes no symbolic links (CreateSymbolicLinkW reports success and makes
// nothing), so there the rule is shown by the POSIX build alone.
TEST_F(SettingsPlaceWindows, TheUsersOwnLinkIsFollowedAndStaysALink) {
    writeFile("real.sav", HandEdited);
    ::CreateSymbolicLinkW(pathOf("seg.sav").c_str(), L"real.sav",
                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD attributes = ::GetFileAttributesW(pathOf("seg.sav").c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        GTEST_SKIP() << "this system made no symbolic link";
    SegmentMaskTable masks{};
    bool invert = false;
    ASSERT_TRUE(LoadSettings(filePath("seg.sav"), masks, invert));
    EXPECT_TRUE(invert);
    EXPECT_EQ(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, false), std::error_code());
    EXPECT_EQ(readFile("real.sav"), DefaultFileInvertOff);
    EXPECT_TRUE(::GetFileAttributesW(pathOf("seg.sav").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(settingsPathForProgram(filePath("seg.exe")), filePath("seg.sav"));
}

} // namespace
