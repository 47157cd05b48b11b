// Saving on POSIX systems: permission bits, owners, other users, resource limits and symbolic
// links.
#include "child_process.h"
#include "settings_fault.h"
#include "settings_file.h"
#include "settings_folder.h"
#include "settings_samples.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <system_error>

namespace {

const std::error_code NoError;

struct stat statusOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

mode_t permissionsOf(const std::filesystem::path& path) {
    return statusOf(path).st_mode & 07777;
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

using SaveSettingsTest = SettingsFolder;

TEST_F(SaveSettingsTest, NewFileGetsTheUsualModeUnderTheUmask) {
    const struct {
        mode_t umask;
        mode_t mode;
    } rows[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}, {0277, 0400}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.umask);
        std::filesystem::remove(pathOf("seg.sav"));
        const ScopedUmask umask(row.umask);
        SaveSettings(pathOf("seg.sav"), DefaultSegmentMask, false);
        EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOff);
        EXPECT_EQ(permissionsOf(pathOf("seg.sav")), row.mode);
    }
}

TEST_F(SaveSettingsTest, ExistingFileKeepsItsPermissionBits) {
    const ScopedUmask umask(077);
    for (mode_t mode : {0600, 0640, 0604, 0660, 0666, 0200, 0620, 0642}) {
        SCOPED_TRACE(mode);
        writeFile("seg.sav", HandEdited);
        ASSERT_EQ(::chmod(pathOf("seg.sav").c_str(), mode), 0);
        SaveSettings(pathOf("seg.sav"), DefaultSegmentMask, true);
        EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
        EXPECT_EQ(permissionsOf(pathOf("seg.sav")), mode);
    }
}

// Root may write any file, so only the permission bits tell that the user made it read-only.
TEST_F(SaveSettingsTest, ReadOnlyFileIsLeftAloneEvenForRoot) {
    for (mode_t mode : {0444, 0400, 0000, 0555}) {
        SCOPED_TRACE(mode);
        writeFile("seg.sav", HandEdited);
        ASSERT_EQ(::chmod(pathOf("seg.sav").c_str(), mode), 0);
        const ino_t inode = statusOf(pathOf("seg.sav")).st_ino;
        EXPECT_EQ(SaveSettings(pathOf("seg.sav"), DefaultSegmentMask, false),
                  std::errc::permission_denied);
        EXPECT_EQ(readFile("seg.sav"), HandEdited);
        EXPECT_EQ(permissionsOf(pathOf("seg.sav")), mode);
        EXPECT_EQ(statusOf(pathOf("seg.sav")).st_ino, inode);
        EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
        std::filesystem::remove(pathOf("seg.sav"));
    }
}

// The folder lets anyone create and rename files, so only a file's own permissions keep another
// user from replacing it. A file the other user may write is replaced, but its group, which that
// user cannot give away, gets no permissions on the new file.
TEST_F(SaveSettingsTest, SavingAsAnotherUserRespectsTheFilesPermissions) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as another user";
    writeFile("protected.sav", HandEdited);
    writeFile("shared.sav", HandEdited);
    ASSERT_EQ(::chown(pathOf("shared.sav").c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(pathOf("protected.sav").c_str(), 0644), 0);
    ASSERT_EQ(::chmod(pathOf("shared.sav").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder().c_str(), 0777), 0);
    EXPECT_TRUE(runAsNobody([this] {
        const bool isProtected = SaveSettings(pathOf("protected.sav"), DefaultSegmentMask, false) ==
                                 std::errc::permission_denied;
        const bool shared = !SaveSettings(pathOf("shared.sav"), DefaultSegmentMask, false);
        const bool created = !SaveSettings(pathOf("new.sav"), DefaultSegmentMask, false);
        return isProtected && shared && created;
    }));
    EXPECT_EQ(readFile("protected.sav"), HandEdited);
    EXPECT_EQ(readFile("shared.sav"), DefaultFileInvertOff);
    EXPECT_EQ(permissionsOf(pathOf("shared.sav")), 0606);
    EXPECT_EQ(statusOf(pathOf("shared.sav")).st_uid, NobodyUser);
    EXPECT_EQ(readFile("new.sav"), DefaultFileInvertOff);
    EXPECT_EQ(entries(), (std::set<std::string>{"new.sav", "protected.sav", "shared.sav"}));
}

// The configuration folder and the folder above it may not exist before the first save.
TEST_F(SaveSettingsTest, MissingFoldersOnTheWayAreMadeForTheUserAlone) {
    const ScopedUmask umask(022);
    ASSERT_EQ(SaveSettings(pathOf("config/segmentor/seg.sav"), DefaultSegmentMask, true), NoError);
    EXPECT_EQ(readFile("config/segmentor/seg.sav"), DefaultFileInvertOn);
    EXPECT_EQ(permissionsOf(pathOf("config")), 0700u);
    EXPECT_EQ(permissionsOf(pathOf("config/segmentor")), 0700u);
    EXPECT_EQ(permissionsOf(pathOf("config/segmentor/seg.sav")), 0644u);

    // An existing folder keeps its mode.
    ASSERT_EQ(::chmod(pathOf("config").c_str(), 0755), 0);
    ASSERT_EQ(SaveSettings(pathOf("config/other/seg.sav"), DefaultSegmentMask, false), NoError);
    EXPECT_EQ(permissionsOf(pathOf("config")), 0755u);
    EXPECT_EQ(permissionsOf(pathOf("config/other")), 0700u);
}

TEST_F(SaveSettingsTest, ReplacementKeepsTheOwnerAndGroupOfTheOldFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file away";
    writeFile("seg.sav", HandEdited);
    ASSERT_EQ(::chown(pathOf("seg.sav").c_str(), NobodyUser, NobodyGroup), 0);
    ASSERT_EQ(::chmod(pathOf("seg.sav").c_str(), 0640), 0);
    SaveSettings(pathOf("seg.sav"), DefaultSegmentMask, true);
    EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
    const struct stat status = statusOf(pathOf("seg.sav"));
    EXPECT_EQ(status.st_uid, NobodyUser);
    EXPECT_EQ(status.st_gid, NobodyGroup);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A write that fails part-way, here at a file size limit, must cost neither the old file nor
// leave a temporary one behind.
TEST_F(SaveSettingsTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    for (bool existing : {true, false}) {
        for (rlim_t limit : {0, 1, 20, 40}) {
            SCOPED_TRACE(testing::Message()
                         << (existing ? "existing" : "new") << " file, limit " << limit);
            std::filesystem::remove(pathOf("seg.sav"));
            if (existing)
                writeFile("seg.sav", HandEdited);
            EXPECT_TRUE(runInChild([&] {
                const rlimit fileSize{limit, limit};
                if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR ||
                    ::setrlimit(RLIMIT_FSIZE, &fileSize))
                    ::_exit(2);
                if (!SaveSettings(pathOf("seg.sav"), DefaultSegmentMask, false))
                    ::_exit(1);
            }));
            if (existing) {
                EXPECT_EQ(readFile("seg.sav"), HandEdited);
                EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
            } else {
                EXPECT_TRUE(entries().empty());
            }
        }
    }
}

TEST_F(SaveSettingsTest, PathToAnythingButARegularFileSavesNothing) {
    struct Row {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::error_code error;
    };
    const std::error_code notRegular = SettingsFault::NotRegularFile;
    const Row rows[] = {
        {"folder", [](const auto& path) { std::filesystem::create_directory(path); }, notRegular},
        {"FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }, notRegular},
        {"link to a folder",
         [this](const auto& path) { std::filesystem::create_directory_symlink(folder(), path); },
         notRegular},
        {"link to a device",
         [](const auto& path) { std::filesystem::create_symlink("/dev/null", path); }, notRegular},
        {"loop of links",
         [](const auto& path) {
             std::filesystem::create_symlink(path.filename().string() + ".2", path);
             std::filesystem::create_symlink(path.filename(), path.string() + ".2");
         },
         std::make_error_code(std::errc::too_many_symbolic_link_levels)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path path = pathOf(row.name);
        row.make(path);
        const std::set<std::string> before = entries();
        const struct stat status = statusOf(path);
        EXPECT_EQ(SaveSettings(path, DefaultSegmentMask, false), row.error);
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(statusOf(path).st_mode, status.st_mode);
        EXPECT_EQ(statusOf(path).st_ino, status.st_ino);
    }
    EXPECT_TRUE(std::filesystem::is_empty(pathOf("folder")));
}

TEST_F(SaveSettingsTest, LinkStaysALinkAndItsTargetGetsTheContent) {
    struct Row {
        const char* name;
        const char* link;
        std::function<void()> make;
        const char* target;
    };
    const Row rows[] = {
        {"link to a file", "seg.sav",
         [this] {
             writeFile("real.sav", HandEdited);
             std::filesystem::create_symlink("real.sav", pathOf("seg.sav"));
         },
         "real.sav"},
        {"absolute link", "seg.sav",
         [this] {
             writeFile("real.sav", HandEdited);
             std::filesystem::create_symlink(pathOf("real.sav"), pathOf("seg.sav"));
         },
         "real.sav"},
        {"chain of relative links across folders", "bin/seg.sav",
         [this] {
             std::filesystem::create_directories(pathOf("bin"));
             std::filesystem::create_directories(pathOf("etc/seg"));
             writeFile("etc/seg/real.sav", HandEdited);
             std::filesystem::create_symlink("seg/real.sav", pathOf("etc/middle.sav"));
             std::filesystem::create_symlink("../etc/middle.sav", pathOf("bin/seg.sav"));
         },
         "etc/seg/real.sav"},
        {"dangling link", "seg.sav",
         [this] { std::filesystem::create_symlink("real.sav", pathOf("seg.sav")); }, "real.sav"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        row.make();
        const std::filesystem::path linked = std::filesystem::read_symlink(pathOf(row.link));
        EXPECT_EQ(SaveSettings(pathOf(row.link), DefaultSegmentMask, true), NoError);
        ASSERT_TRUE(std::filesystem::is_symlink(pathOf(row.link)));
        EXPECT_EQ(std::filesystem::read_symlink(pathOf(row.link)), linked);
        EXPECT_EQ(readFile(row.target), DefaultFileInvertOn);
        EXPECT_EQ(readFile(row.link), DefaultFileInvertOn);
    }
}

} // namespace
