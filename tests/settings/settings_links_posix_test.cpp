// Links on the way to the settings file, in the shared folders where they are an attack: where
// the program then keeps its file, what loading reads and what saving writes. Each row builds its
// own folder and runs the program's side as the user the case needs.
#include "child_process.h"
#include "settings_fault.h"
#include "settings_file.h"
#include "settings_folder.h"
#include "settings_path.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>

namespace {

const std::string TargetContent = "   1   2   4   8  16  32  64 128\r\nTRUE\r\n";
constexpr SegmentMaskTable TargetMasks{1, 2, 4, 8, 16, 32, 64, 128};
constexpr SegmentMaskTable Untouched{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
constexpr uid_t Root = 0;

// What one program run of a row sees and does.
struct Outcome {
    std::string place;
    bool loaded = false;
    std::error_code loadError;
    std::error_code saveError;
};

bool same(const Outcome& seen, const Outcome& expected) {
    const bool equal = seen.place == expected.place && seen.loaded == expected.loaded &&
                       seen.loadError == expected.loadError && seen.saveError == expected.saveError;
    if (!equal)
        std::cerr << "seen: place " << seen.place << ", loaded " << seen.loaded << ", load "
                  << seen.loadError.message() << ", save " << seen.saveError.message() << '\n';
    return equal;
}

class SettingsLinksTest : public SettingsFolder {
protected:
    void SetUp() override {
        SettingsFolder::SetUp();
        // Every user must reach the folders below.
        ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
    }

    void makeFolder(std::string_view name, mode_t mode, uid_t owner = Root) const {
        std::filesystem::create_directories(pathOf(name));
        ASSERT_EQ(::chown(pathOf(name).c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(pathOf(name).c_str(), mode), 0);
    }

    void makeFile(std::string_view name, mode_t mode, uid_t owner = Root) const {
        writeFile(name, TargetContent);
        ASSERT_EQ(::chown(pathOf(name).c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(pathOf(name).c_str(), mode), 0);
    }

    void makeLink(std::string_view target, std::string_view name, uid_t owner) const {
        std::filesystem::create_symlink(target, pathOf(name));
        ASSERT_EQ(::lchown(pathOf(name).c_str(), owner, owner), 0);
    }

    // Finds the settings file of a program in the folder, loads it and saves other masks to it.
    Outcome runProgram(std::string_view programFolder) const {
        ::setenv("XDG_CONFIG_HOME", pathOf("config").c_str(), 1);
        Outcome outcome;
        const std::string path =
            settingsPathForProgram(pathOf(programFolder).string() + "/segmentor");
        outcome.place = std::filesystem::path(path).lexically_relative(folder()).string();
        SegmentMaskTable masks = Untouched;
        bool invert = false;
        const SettingsLoad load = LoadSettings(path, masks, invert);
        outcome.loaded = load.loaded && masks == TargetMasks && invert;
        outcome.loadError = load.error;
        outcome.saveError = SaveSettings(path, DefaultSegmentMask, false);
        return outcome;
    }
};

TEST_F(SettingsLinksTest, OnlyTheUsersOwnLinksAreFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make files of other users and run as them";
    const std::error_code none;
    const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
    const std::error_code severalNames = SettingsFault::SeveralNames;
    const std::string beside = "shared/segmentor.sav";
    struct Row {
        const char* name;
        std::function<void()> make;
        uid_t user;
        Outcome expected;
        // The file whose content the save must have left as it was, or changed.
        const char* target;
        bool targetWritten;
    };
    const Row rows[] = {
        {"the user's own link in a sticky shared folder is followed",
         [&] {
             makeFolder("shared", 01777);
             makeFolder("dotfiles", 0755, NobodyUser);
             makeFile("dotfiles/segmentor.sav", 0644, NobodyUser);
             makeLink("../dotfiles/segmentor.sav", beside, NobodyUser);
         },
         NobodyUser, Outcome{beside, true, none, none}, "dotfiles/segmentor.sav", true},
        {"another user's link in a sticky shared folder is neither read nor written",
         [&] {
             makeFolder("shared", 01777);
             makeFile("target.sav", 0666);
             makeLink("../target.sav", beside, Root);
         },
         NobodyUser, Outcome{"config/segmentor/segmentor.sav", false, missing, none}, "target.sav",
         false},
        {"root does not follow a link that another user planted",
         [&] {
             makeFolder("shared", 01777);
             makeFile("target.sav", 0644);
             makeLink("../target.sav", beside, NobodyUser);
         },
         Root, Outcome{"config/segmentor/segmentor.sav", false, missing, none}, "target.sav",
         false},
        {"a chain that passes another user's link is not followed",
         [&] {
             makeFolder("shared", 01777);
             makeFile("target.sav", 0666);
             makeLink("../target.sav", "planted.sav", Root);
             makeLink("../planted.sav", beside, NobodyUser);
         },
         NobodyUser, Outcome{"config/segmentor/segmentor.sav", false, missing, none}, "target.sav",
         false},
        {"a file with a second name is not rewritten in place",
         [&] {
             makeFolder("shared", 0755);
             makeFile(beside, 0666);
             std::filesystem::create_hard_link(pathOf(beside), pathOf("second-name.sav"));
             ASSERT_EQ(::chmod(pathOf("shared").c_str(), 0555), 0);
         },
         NobodyUser, Outcome{beside, true, none, severalNames}, "second-name.sav", false},
        {"a file with one name is rewritten in place",
         [&] {
             makeFolder("shared", 0755);
             makeFile(beside, 0666);
             ASSERT_EQ(::chmod(pathOf("shared").c_str(), 0555), 0);
         },
         NobodyUser, Outcome{beside, true, none, none}, beside.c_str(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        makeFolder("config", 0755, row.user);
        row.make();
        const auto linked = [&]() -> std::string {
            return std::filesystem::is_symlink(pathOf(beside))
                       ? std::filesystem::read_symlink(pathOf(beside)).string()
                       : "";
        };
        const std::string linkBefore = linked();
        if (row.user == Root)
            EXPECT_TRUE(same(runProgram("shared"), row.expected));
        else
            EXPECT_TRUE(runAsNobody([&] { return same(runProgram("shared"), row.expected); }));
        EXPECT_EQ(linked(), linkBefore);
        EXPECT_EQ(readFile(row.target) == TargetContent, !row.targetWritten);
        // A foreign link sends the file to the configuration folder, where it is kept now.
        if (row.expected.place != beside)
            EXPECT_TRUE(std::filesystem::is_regular_file(pathOf(row.expected.place)));
        ASSERT_EQ(::chmod(pathOf("shared").c_str(), 0755), 0);
    }
}

// Loading and saving through a foreign link say why, for a path that names it directly.
TEST_F(SettingsLinksTest, AForeignLinkNamedDirectlyIsRefusedWithItsReason) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link of another user";
    makeFile("target.sav", 0644);
    makeLink("target.sav", "seg.sav", NobodyUser);
    SegmentMaskTable masks = Untouched;
    bool invert = false;
    const SettingsLoad load = LoadSettings(pathOf("seg.sav"), masks, invert);
    EXPECT_FALSE(load);
    EXPECT_EQ(load.error, SettingsFault::ForeignLink);
    EXPECT_EQ(masks, Untouched);
    EXPECT_EQ(SaveSettings(pathOf("seg.sav"), DefaultSegmentMask, false),
              SettingsFault::ForeignLink);
    EXPECT_EQ(readFile("target.sav"), TargetContent);
    EXPECT_EQ(load.error.message(), "a symbolic link that belongs to another user");
}

} // namespace
