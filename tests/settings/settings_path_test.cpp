#include "settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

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
        EXPECT_EQ(SettingsPathFor(row.executable, PathStyle::Windows), row.settings)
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
        EXPECT_EQ(SettingsPathFor(row.executable), row.settings) << row.executable;
}

TEST(SettingsFilePath, LiesBesideTheRunningExecutable) {
    const std::filesystem::path executable = ExecutablePath();
    ASSERT_TRUE(executable.is_absolute()) << executable;
    EXPECT_TRUE(std::filesystem::is_regular_file(executable)) << executable;
    EXPECT_EQ(executable.filename(), "settings_tests");
    EXPECT_EQ(SettingsFilePath(), executable.string() + ".sav");
}

} // namespace
