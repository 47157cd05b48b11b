#include "child_process.h"
#include "file_replacement.h"
#include "settings_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace {

const std::string OldContent = std::string(100, '7') + "\r\n";
const std::string NewContent = "   1   2   4   8  16  32  64 128\r\nTRUE\r\n";

struct stat statusOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

using ReplaceFileContentTest = SettingsFolder;

// The user nobody writes a file that root set up. Where the folder refuses a new file or the
// rename, a file nobody may write is emptied and rewritten in place: the same inode, owner and
// mode, no temporary left behind. Where the folder allows the rename, the file is still replaced
// whole through a new one.
TEST_F(ReplaceFileContentTest, WhereTheFolderRefusesARenameAWritableFileIsRewrittenInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to write as another user";
    enum class Expect { InPlace, Replaced, Unchanged, NoFile };
    struct Row {
        const char* name;
        mode_t folderMode;
        std::optional<mode_t> fileMode;
        uid_t fileOwner;
        Expect expect;
    };
    const Row rows[] = {
        {"writable file in a folder nobody cannot write", 0555, 0666, 0, Expect::InPlace},
        {"writable file in a folder nobody can only search", 0111, 0666, 0, Expect::InPlace},
        {"shared file in a sticky folder", 01777, 0666, 0, Expect::InPlace},
        {"nobody's own file in a sticky folder", 01777, 0644, NobodyUser, Expect::Replaced},
        {"read-only file in a folder nobody cannot write", 0555, 0644, 0, Expect::Unchanged},
        {"file without write bits in a sticky folder", 01777, 0444, NobodyUser, Expect::Unchanged},
        {"no file in a folder nobody cannot write", 0555, std::nullopt, 0, Expect::NoFile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(::chmod(folder().c_str(), 0700), 0);
        emptyFolder();
        if (row.fileMode) {
            writeFile("seg.sav", OldContent);
            ASSERT_EQ(::chown(pathOf("seg.sav").c_str(), row.fileOwner, row.fileOwner), 0);
            ASSERT_EQ(::chmod(pathOf("seg.sav").c_str(), *row.fileMode), 0);
        }
        ASSERT_EQ(::chmod(folder().c_str(), row.folderMode), 0);
        struct stat before {};
        if (row.fileMode)
            before = statusOf(pathOf("seg.sav"));
        const bool written = row.expect == Expect::InPlace || row.expect == Expect::Replaced;
        EXPECT_TRUE(runAsNobody([this, written] {
            return !replaceFileContent(pathOf("seg.sav"), NewContent) == written;
        }));
        ASSERT_EQ(::chmod(folder().c_str(), 0700), 0);
        if (row.expect == Expect::NoFile) {
            EXPECT_TRUE(entries().empty());
            continue;
        }
        EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
        EXPECT_EQ(readFile("seg.sav"), written ? NewContent : OldContent);
        const struct stat after = statusOf(pathOf("seg.sav"));
        EXPECT_EQ(after.st_ino == before.st_ino, row.expect != Expect::Replaced);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, row.fileOwner);
    }
}

// A link keeps pointing at its file also when that file is rewritten in place.
TEST_F(ReplaceFileContentTest, InPlaceRewriteGoesThroughALink) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to write as another user";
    writeFile("real.sav", OldContent);
    ASSERT_EQ(::chmod(pathOf("real.sav").c_str(), 0666), 0);
    std::filesystem::create_symlink("real.sav", pathOf("seg.sav"));
    // The link is nobody's own, so it is followed.
    ASSERT_EQ(::lchown(pathOf("seg.sav").c_str(), NobodyUser, NobodyGroup), 0);
    const ino_t inode = statusOf(pathOf("real.sav")).st_ino;
    ASSERT_EQ(::chmod(folder().c_str(), 0555), 0);
    EXPECT_TRUE(runAsNobody([this] { return !replaceFileContent(pathOf("seg.sav"), NewContent); }));
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("seg.sav")));
    EXPECT_EQ(readFile("real.sav"), NewContent);
    EXPECT_EQ(statusOf(pathOf("real.sav")).st_ino, inode);
}

// A temporary file of this file's name pattern, of this user's and older than a minute can only
// be what a crashed replacement left; anything else may be another program's, or a replacement
// still in progress, and stays.
TEST_F(ReplaceFileContentTest, EachReplacementRemovesItsOwnCrashedPredecessorsLeftovers) {
    const std::time_t now = std::time(nullptr);
    const auto age = [this, now](const char* name, std::time_t seconds) {
        const timespec times[2] = {{now - seconds, 0}, {now - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, pathOf(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    struct Row {
        const char* name;
        std::function<void(const char*)> make;
        bool removed;
    };
    const auto fileAged = [&](std::time_t seconds) {
        return [&, seconds](const char* name) {
            writeFile(name, NewContent);
            age(name, seconds);
        };
    };
    const auto oldFile = fileAged(90);
    const Row rows[] = {
        {".seg.sav.tmpa1b2c3d4", oldFile, true},
        {".seg.sav.tmp00000000", oldFile, true},
        {".seg.sav.tmphalfmin0", fileAged(30), false},
        {".seg.sav.tmpfreshone", fileAged(0), false},
        {".seg.sav.tmpABCDEFGH", oldFile, false},
        {".seg.sav.tmpshort", oldFile, false},
        {".seg.sav.tmpa1b2c3d4e", oldFile, false},
        {".other.sav.tmpa1b2c3d4", oldFile, false},
        {"seg.sav.tmpa1b2c3d4", oldFile, false},
        {".seg.sav.tmplinkxxxx",
         [&](const char* name) {
             std::filesystem::create_symlink("seg.sav", pathOf(name));
             age(name, 90);
         },
         false},
        {".seg.sav.tmpfolder00",
         [&](const char* name) {
             std::filesystem::create_directory(pathOf(name));
             age(name, 90);
         },
         false},
    };
    writeFile("seg.sav", OldContent);
    for (const Row& row : rows)
        row.make(row.name);
    if (::geteuid() == 0) {
        oldFile(".seg.sav.tmpnobody00");
        ASSERT_EQ(::chown(pathOf(".seg.sav.tmpnobody00").c_str(), NobodyUser, NobodyGroup), 0);
    }
    const std::set<std::string> before = entries();
    ASSERT_FALSE(replaceFileContent(pathOf("seg.sav"), NewContent));
    std::set<std::string> expected = before;
    for (const Row& row : rows)
        if (row.removed)
            expected.erase(row.name);
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readFile("seg.sav"), NewContent);
}

// Written over a longer file, the new content ends the file; over a shorter one it extends it.
TEST_F(ReplaceFileContentTest, InPlaceRewriteLeavesExactlyTheNewContent) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to write as another user";
    for (const std::string& old : {OldContent, std::string("1 2\r\n"), std::string()}) {
        SCOPED_TRACE(old.size());
        ASSERT_EQ(::chmod(folder().c_str(), 0700), 0);
        emptyFolder();
        writeFile("seg.sav", old);
        ASSERT_EQ(::chmod(pathOf("seg.sav").c_str(), 0666), 0);
        ASSERT_EQ(::chmod(folder().c_str(), 0555), 0);
        EXPECT_TRUE(
            runAsNobody([this] { return !replaceFileContent(pathOf("seg.sav"), NewContent); }));
        EXPECT_EQ(readFile("seg.sav"), NewContent);
    }
    ASSERT_EQ(::chmod(folder().c_str(), 0700), 0);
}

} // namespace
