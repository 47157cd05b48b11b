// Where the settings file lies on POSIX systems: the executable behind /proc/self/exe, what the
// user may do in its folder, and the XDG configuration folder.
#include "child_process.h"
#include "settings_file.h"
#include "settings_folder.h"
#include "settings_path.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

class RunningProgram : public SettingsFolder {
protected:
    void TearDown() override {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        SettingsFolder::TearDown();
    }

    // Starts a copy of sleep under the given name in the folder, and waits until it runs.
    void start(const std::string& name) {
        const std::filesystem::path program = pathOf(name);
        std::filesystem::copy_file("/bin/sleep", program);
        child_ = ::fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            ::execl(program.c_str(), program.c_str(), "60", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int attempt = 0; attempt < 500 && reported().filename() != name; ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(reported().filename(), name);
    }

    // What the system itself says about the program's file.
    std::filesystem::path reported() const {
        std::error_code error;
        return std::filesystem::read_symlink(link(), error);
    }

    std::string link() const { return "/proc/" + std::to_string(child_) + "/exe"; }

private:
    pid_t child_ = -1;
};

// An upgrade renames a new file over the running program, and the system then reports the old
// file's name with " (deleted)" appended. The settings belong beside the name the program was
// started under, which the new program now has.
TEST_F(RunningProgram, ReplacedExecutableGivesTheNameItWasStartedUnder) {
    start("segmentor");
    EXPECT_EQ(executablePathBehind(link()), pathOf("segmentor").string());
    writeFile("segmentor.new", "#!/bin/sh\n");
    std::filesystem::rename(pathOf("segmentor.new"), pathOf("segmentor"));
    ASSERT_EQ(reported(), pathOf("segmentor (deleted)"));
    EXPECT_EQ(executablePathBehind(link()), pathOf("segmentor").string());
}

TEST_F(RunningProgram, DeletedExecutableGivesTheNameItWasStartedUnder) {
    start("segmentor");
    std::filesystem::remove(pathOf("segmentor"));
    ASSERT_EQ(reported(), pathOf("segmentor (deleted)"));
    EXPECT_EQ(executablePathBehind(link()), pathOf("segmentor").string());
}

TEST_F(RunningProgram, AFileNamedLikeTheMarkKeepsItsName) {
    start("segmentor (deleted)");
    EXPECT_EQ(executablePathBehind(link()), pathOf("segmentor (deleted)").string());
}

TEST(ExecutablePath, IsTheRunningTestAndEmptyForALinkThatCannotBeRead) {
    const std::filesystem::path executable = ownExecutablePath();
    ASSERT_TRUE(executable.is_absolute()) << executable;
    EXPECT_TRUE(std::filesystem::is_regular_file(executable)) << executable;
    EXPECT_EQ(executable.filename(), "settings_tests");
    EXPECT_EQ(executablePathBehind("/proc/self/no-such-link"), "");
    EXPECT_EQ(executablePathBehind("/proc/self/exe"), executable.string());
}

TEST(SettingsFilePath, LiesBesideTheRunningExecutableInAFolderItMayWrite) {
    const std::filesystem::path executable = ownExecutablePath();
    EXPECT_EQ(SettingsFilePath(), settingsPathFor(executable.string()));
    EXPECT_EQ(SettingsFilePath(), executable.string() + ".sav");
}

using SettingsPathForProgramTest = SettingsFolder;

// The rule on real folders, for the user nobody: what counts is what that user may do there.
TEST_F(SettingsPathForProgramTest, FollowsWhatTheUserMayDoInTheExecutablesFolder) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to look as another user";
    struct Row {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        mode_t fileMode; // 0: no file
        bool beside;
    };
    const Row rows[] = {
        {"folder nobody cannot write, no file", 0755, 0, 0, false},
        {"folder nobody cannot write, a file nobody may write", 0555, 0, 0666, true},
        {"folder nobody cannot write, a read-only file", 0755, 0, 0444, true},
        {"sticky folder, no file", 01777, 0, 0, true},
        {"nobody's own folder, no file", 0755, NobodyUser, 0, true},
        {"a file in a folder nobody cannot enter", 0700, 0, 0666, false},
    };
    ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
    const std::string executable = pathOf("bin/segmentor").string();
    const std::string beside = pathOf("bin/segmentor.sav").string();
    const std::string config = pathOf("config/segmentor/segmentor.sav").string();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(pathOf("bin"));
        std::filesystem::create_directory(pathOf("bin"));
        if (row.fileMode) {
            writeFile("bin/segmentor.sav", "");
            ASSERT_EQ(::chmod(beside.c_str(), row.fileMode), 0);
        }
        ASSERT_EQ(::chown(pathOf("bin").c_str(), row.folderOwner, row.folderOwner), 0);
        ASSERT_EQ(::chmod(pathOf("bin").c_str(), row.folderMode), 0);
        const std::string expected = row.beside ? beside : config;
        EXPECT_TRUE(runAsNobody([&] {
            ::setenv("XDG_CONFIG_HOME", pathOf("config").c_str(), 1);
            const std::string found = settingsPathForProgram(executable);
            if (found != expected)
                std::fprintf(stderr, "found %s\n", found.c_str());
            return found == expected;
        }));
    }
}

// A copy of the programs in a folder its user cannot write: the window keeps its wiring in the
// configuration folder, finds it there at the next start, and segcode beside it reads the same.
TEST_F(SettingsPathForProgramTest, ProgramsInALockedFolderShareTheConfigurationFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to look as another user";
    const SegmentMaskTable wiring{1, 2, 4, 8, 16, 32, 64, 128};
    std::filesystem::create_directory(pathOf("bin"));
    ASSERT_EQ(::chmod(pathOf("bin").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(folder().c_str(), 0777), 0);
    const std::string config = pathOf("config/segmentor/segmentor.sav").string();
    EXPECT_TRUE(runAsNobody([&] {
        ::setenv("XDG_CONFIG_HOME", pathOf("config").c_str(), 1);
        const std::string closing = settingsPathForProgram(pathOf("bin/segmentor").string());
        if (closing != config || SaveSettings(closing, wiring, true))
            return false;
        SegmentMaskTable masks{};
        bool invert = false;
        const std::string starting = settingsPathForProgram(pathOf("bin/segmentor").string());
        return starting == config && LoadSettings(starting, masks, invert) && masks == wiring &&
               invert && windowSettingsPathBeside(pathOf("bin/segcode").string()) == config;
    }));
    EXPECT_EQ(readFile("config/segmentor/segmentor.sav"),
              "   1   2   4   8  16  32  64 128\r\nTRUE\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(pathOf("config/segmentor").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(status.st_uid, NobodyUser);
    EXPECT_TRUE(std::filesystem::is_empty(pathOf("bin")));
}

using WindowSettingsPathBesideTest = SettingsFolder;

// As the package build places it: not even a file beside the executable in a folder the user may
// write draws the settings there.
TEST_F(WindowSettingsPathBesideTest, ConfigurationFolderOnlyKeepsTheSettingsThere) {
    writeFile("segmentor.sav", "");
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", pathOf("config").c_str(), 1), 0);
    const std::string config = pathOf("config/segmentor/segmentor.sav").string();
    EXPECT_EQ(settingsPathForProgram(pathOf("segmentor").string(), SettingsPlace::ConfigFolderOnly),
              config);
    EXPECT_EQ(windowSettingsPathBeside(pathOf("segcode").string(), SettingsPlace::ConfigFolderOnly),
              config);
    ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
