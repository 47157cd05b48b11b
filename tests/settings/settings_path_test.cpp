#include "settings_folder.h"
#include "settings_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct PathRow {
    const char* executable;
    const char* settings;
};

TEST(SettingsPathFor, WindowsPathsReplaceOnlyTheLastExtensionOfTheFileName) {
    const PathRow rows[] = {
        {R"(C:\Tools\seg.exe)", R"(C:\Tools\seg.sav)"},
        {R"(C:\Tools\seg.old.exe)", R"(C:\Tools\seg.old.sav)"},
        {R"(C:\My.Tools\seg)", R"(C:\My.Tools\seg.sav)"},
        {R"(C:\Tools\seg.)", R"(C:\Tools\seg.sav)"},
        {R"(C:seg)", R"(C:seg.sav)"},
        {R"(C:seg.exe)", R"(C:seg.sav)"},
        {R"(D:\a.b\c.d\seg)", R"(D:\a.b\c.d\seg.sav)"},
        {"seg", "seg.sav"},
        {"", ".sav"},
    };
    for (const PathRow& row : rows)
        EXPECT_EQ(settingsPathFor(row.executable, PathStyle::Windows), row.settings)
            << row.executable;
}

TEST(SettingsPathFor, PosixPathsStopAtTheForwardSlashOnly) {
    const PathRow rows[] = {
        {"/opt/tools/seg.bin", "/opt/tools/seg.sav"},
        {"/opt/tools/seg.old.bin", "/opt/tools/seg.old.sav"},
        {"/opt/my.tools/seg", "/opt/my.tools/seg.sav"},
        {"/opt/tools/seg.", "/opt/tools/seg.sav"},
        {"/opt/tools/.seg", "/opt/tools/.sav"},
        {"./seg", "./seg.sav"},
        {"/opt/a.b:seg", "/opt/a.sav"},
        {R"(/opt/a.b\seg)", "/opt/a.sav"},
        {"/", "/.sav"},
    };
    for (const PathRow& row : rows)
        EXPECT_EQ(settingsPathFor(row.executable, PathStyle::Posix), row.settings)
            << row.executable;
}

TEST(LocateSettings, BesideTheExecutableWhereItCanBeElseInTheConfigurationFolder) {
    constexpr SettingsPlace Beside = SettingsPlace::BesideExecutable;
    constexpr SettingsPlace ConfigOnly = SettingsPlace::ConfigFolderOnly;
    constexpr bool Exists = true;
    constexpr bool Missing = false;
    constexpr bool Writable = true;
    constexpr bool Locked = false;
    const char* const unset = nullptr;
    const char* const seg = "/opt/tools/seg.bin";
    const char* const besideSeg = "/opt/tools/seg.sav";
    const char* const xdgSeg = "/xdg/cfg/segmentor/seg.sav";
    const char* const homeSeg = "/home/ann/.config/segmentor/seg.sav";
    struct Row {
        const char* name;
        const char* executable;
        SettingsPlace place;
        bool fileExists;
        bool folderWritable;
        const char* xdgConfigHome;
        const char* home;
        const char* settings;
        bool foreignLink = false;
    };
    constexpr bool ForeignLink = true;
    const Row rows[] = {
        {"file beside, folder locked", seg, Beside, Exists, Locked, "/xdg/cfg", "/home/ann",
         besideSeg},
        {"file beside, folder writable", seg, Beside, Exists, Writable, "/xdg/cfg", "/home/ann",
         besideSeg},
        {"no file, folder writable", seg, Beside, Missing, Writable, "/xdg/cfg", "/home/ann",
         besideSeg},
        {"no file, folder locked, XDG set", seg, Beside, Missing, Locked, "/xdg/cfg", "/home/ann",
         xdgSeg},
        {"XDG with a trailing slash", seg, Beside, Missing, Locked, "/xdg/cfg/", "/home/ann",
         xdgSeg},
        {"XDG unset", seg, Beside, Missing, Locked, unset, "/home/ann", homeSeg},
        {"XDG empty", seg, Beside, Missing, Locked, "", "/home/ann", homeSeg},
        {"XDG relative", seg, Beside, Missing, Locked, "xdg/cfg", "/home/ann", homeSeg},
        {"XDG with a tilde", seg, Beside, Missing, Locked, "~/cfg", "/home/ann", homeSeg},
        {"XDG unset and no home", seg, Beside, Missing, Locked, unset, unset, ""},
        {"XDG unset and a relative home", seg, Beside, Missing, Locked, unset, "home/ann", ""},
        {"XDG set and no home", seg, Beside, Missing, Locked, "/xdg/cfg", unset, xdgSeg},
        {"build option, file beside, folder writable", seg, ConfigOnly, Exists, Writable,
         "/xdg/cfg", "/home/ann", xdgSeg},
        {"build option, no file, folder writable", seg, ConfigOnly, Missing, Writable, unset,
         "/home/ann", homeSeg},
        {"build option, file beside, XDG relative", seg, ConfigOnly, Exists, Locked, "cfg",
         "/home/ann", homeSeg},
        {"build option, no file, folder locked", seg, ConfigOnly, Missing, Locked, "/xdg/cfg",
         "/home/ann", xdgSeg},
        {"no extension, dotted folder", "/opt/my.tools/seg", Beside, Missing, Locked, "/xdg/cfg",
         unset, "/xdg/cfg/segmentor/seg.sav"},
        {"extension replaced in the configuration folder too", "/usr/bin/segmentor.old.bin",
         ConfigOnly, Missing, Locked, "/xdg/cfg", unset, "/xdg/cfg/segmentor/segmentor.old.sav"},
        {"another user's link beside, folder writable", seg, Beside, Exists, Writable, "/xdg/cfg",
         "/home/ann", xdgSeg, ForeignLink},
        {"another user's link beside, folder locked", seg, Beside, Exists, Locked, unset,
         "/home/ann", homeSeg, ForeignLink},
        {"unknown executable", "", Beside, Exists, Writable, "/xdg/cfg", "/home/ann", ""},
        {"unknown executable, build option", "", ConfigOnly, Missing, Locked, "/xdg/cfg",
         "/home/ann", ""},
    };
    for (const Row& row : rows) {
        const SettingsLocationFacts facts{row.fileExists, row.folderWritable, row.xdgConfigHome,
                                          row.home, row.foreignLink};
        EXPECT_EQ(locateSettings(row.executable, row.place, facts, PathStyle::Posix), row.settings)
            << row.name;
    }
}

TEST(LocateSettings, WithWindowsPathsTheConfigurationFolderIsTheRoamingApplicationData) {
    constexpr SettingsPlace Beside = SettingsPlace::BesideExecutable;
    constexpr SettingsPlace ConfigOnly = SettingsPlace::ConfigFolderOnly;
    const char* const unset = nullptr;
    const char* const appData = R"(C:\Users\Ann\AppData\Roaming)";
    const char* const seg = R"(C:\Program Files\Seg\segmentor.exe)";
    const char* const besideSeg = R"(C:\Program Files\Seg\segmentor.sav)";
    const char* const roamingSeg = R"(C:\Users\Ann\AppData\Roaming\Segmentor\segmentor.sav)";
    struct Row {
        const char* name;
        const char* executable;
        SettingsPlace place;
        SettingsLocationFacts facts;
        const char* settings;
    };
    const auto facts = [](bool exists, bool writable, const char* folder, bool foreign = false) {
        SettingsLocationFacts facts{exists, writable, "/xdg/cfg", "/home/ann", foreign};
        facts.appData = folder;
        return facts;
    };
    const Row rows[] = {
        {"file beside, folder locked", seg, Beside, facts(true, false, appData), besideSeg},
        {"no file, folder writable", seg, Beside, facts(false, true, appData), besideSeg},
        {"no file, folder locked", seg, Beside, facts(false, false, appData), roamingSeg},
        {"application data with a trailing backslash", seg, Beside,
         facts(false, false, R"(C:\Users\Ann\AppData\Roaming\)"), roamingSeg},
        {"application data on a network share", seg, Beside,
         facts(false, false, R"(\\server\home\ann)"),
         R"(\\server\home\ann\Segmentor\segmentor.sav)"},
        {"application data unknown", seg, Beside, facts(false, false, unset), ""},
        {"application data relative", seg, Beside, facts(false, false, R"(Ann\Roaming)"), ""},
        {"application data on a drive without its root", seg, Beside,
         facts(false, false, "C:Roaming"), ""},
        {"build option, file beside, folder writable", seg, ConfigOnly, facts(true, true, appData),
         roamingSeg},
        {"another user's link beside", seg, Beside, facts(true, true, appData, true), roamingSeg},
        {"two dots in the name", R"(D:\Tools\seg.old.exe)", Beside, facts(false, false, appData),
         R"(C:\Users\Ann\AppData\Roaming\Segmentor\seg.old.sav)"},
        {"no extension, dotted folder", R"(D:\My.Tools\seg)", ConfigOnly,
         facts(false, false, appData), R"(C:\Users\Ann\AppData\Roaming\Segmentor\seg.sav)"},
        {"forward slashes", "D:/Tools/seg.exe", Beside, facts(false, false, appData),
         R"(C:\Users\Ann\AppData\Roaming\Segmentor\seg.sav)"},
        {"unknown executable", "", Beside, facts(true, true, appData), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(locateSettings(row.executable, row.place, row.facts, PathStyle::Windows),
                  row.settings)
            << row.name;
}

using WindowSettingsPathBesideTest = SettingsFolder;

// segcode asks for the window program's file as if that program lay in segcode's own folder.
TEST_F(WindowSettingsPathBesideTest, IsTheWindowProgramsFileInTheSameFolder) {
    std::filesystem::create_directories(pathOf("seg.tools/bin"));
    EXPECT_EQ(windowSettingsPathBeside(filePath("seg.tools/bin/segcode")),
              filePath("seg.tools/bin/segmentor.sav"));
    EXPECT_EQ(windowSettingsPathBeside(filePath("seg.tools/bin/segcode.bin")),
              filePath("seg.tools/bin/segmentor.sav"));
    EXPECT_EQ(windowSettingsPathBeside(""), "");
}

} // namespace
