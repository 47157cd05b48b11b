// Reading on POSIX systems: from a descriptor, and the paths that lead to no file the user may
// read.
#include "child_process.h"
#include "settings_fault.h"
#include "settings_file.h"
#include "settings_folder.h"
#include "settings_samples.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

namespace {

using LoadSettingsPosix = SettingsFolder;

TEST_F(LoadSettingsPosix, ReadingStopsAtTheFirstCharacterOfTheInvertWord) {
    const std::string content = DefaultLine + "TRUE\r\n" + std::string(4 * SettingsReadChunk, 'x');
    writeFile("seg.sav", content);
    const int fd = ::open(pathOf("seg.sav").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    SegmentMaskTable masks = Untouched;
    bool invert = false;
    readSettings(fd, masks, invert);
    EXPECT_LE(::lseek(fd, 0, SEEK_CUR), static_cast<off_t>(SettingsReadChunk));
    ::close(fd);
    EXPECT_EQ(masks, DefaultSegmentMask);
    EXPECT_TRUE(invert);
}

// The data end at a read error as at the file's end, and the error is kept for the caller.
TEST_F(LoadSettingsPosix, ReadErrorIsTheEndOfData) {
    const int fd = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    SegmentMaskTable masks = Untouched;
    bool invert = true;
    const SettingsLoad load = readSettings(fd, masks, invert);
    ::close(fd);
    EXPECT_EQ(masks, NoMasks);
    EXPECT_FALSE(invert);
    EXPECT_TRUE(load.loaded);
    EXPECT_EQ(load.error, std::errc::is_a_directory);
    EXPECT_TRUE(load.unreadable());
}

// A missing file is the one failure that is no fault: a first start. It and everything else that
// keeps the file from being read say why, for a caller that asked for this very file.
TEST_F(LoadSettingsPosix, PathsThatNameNoReadableFileLoadFalseAndTouchNothing) {
    struct Row {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::error_code error;
        // What is loaded lies below the path made, when it is not that path itself.
        const char* below = "";
    };
    const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
    const std::error_code notRegular = SettingsFault::NotRegularFile;
    const Row rows[] = {
        {"missing file", [](const auto&) {}, missing},
        {"dangling link",
         [](const auto& path) { std::filesystem::create_symlink("nowhere.sav", path); }, missing},
        {"a file in the way of a folder", [](const auto& path) { std::ofstream(path) << "1 2 3"; },
         missing, "seg.sav"},
        {"folder", [](const auto& path) { std::filesystem::create_directory(path); }, notRegular},
        {"FIFO without a writer",
         [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }, notRegular},
        {"link to a folder",
         [this](const auto& path) { std::filesystem::create_directory_symlink(folder(), path); },
         notRegular},
        {"link to a device",
         [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }, notRegular},
        {"loop of links",
         [](const auto& path) { std::filesystem::create_symlink(path.filename(), path); },
         std::make_error_code(std::errc::too_many_symbolic_link_levels)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path path = pathOf(std::string(row.name) + ".sav");
        row.make(path);
        SegmentMaskTable masks = Untouched;
        bool invert = true;
        const SettingsLoad load = LoadSettings(*row.below ? path / row.below : path, masks, invert);
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error, row.error) << load.error.message();
        EXPECT_EQ(load.missing(), row.error == missing);
        EXPECT_EQ(load.unreadable(), row.error != missing);
        EXPECT_EQ(masks, Untouched);
        EXPECT_TRUE(invert);
    }
}

// Root may read any file, so the one the user may not read is read as nobody.
TEST_F(LoadSettingsPosix, AFileTheUserMayNotReadSaysSo) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to read as another user";
    writeFile("seg.sav", DefaultLine + "TRUE\r\n");
    ASSERT_EQ(::chmod(pathOf("seg.sav").c_str(), 0600), 0);
    ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
    EXPECT_TRUE(runAsNobody([this] {
        SegmentMaskTable masks = Untouched;
        bool invert = false;
        const SettingsLoad load = LoadSettings(pathOf("seg.sav"), masks, invert);
        return !load && load.error == std::errc::permission_denied && masks == Untouched;
    }));
}

TEST_F(LoadSettingsPosix, LinkToAFileLoadsThatFile) {
    writeFile("real.sav", DefaultLine + "TRUE\r\n");
    std::filesystem::create_symlink("real.sav", pathOf("seg.sav"));
    SegmentMaskTable masks = Untouched;
    bool invert = false;
    EXPECT_TRUE(LoadSettings(pathOf("seg.sav"), masks, invert));
    EXPECT_EQ(masks, DefaultSegmentMask);
    EXPECT_TRUE(invert);
}

} // namespace
