// Where segcode takes its wiring from on POSIX systems: symbolic links of other users.
#include "child_process.h"
#include "wiring_source.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// segcode reads the window's file by the window's own rule: a link is followed only when it is
// the user's.
TEST_F(WiringSource, OnlyTheUsersOwnLinksAreFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link of another user";
    writeSav("real.sav", PlainInverted);
    fs::create_symlink("real.sav", pathOf("own.sav"));
    fs::create_symlink("real.sav", pathOf("planted.sav"));
    ASSERT_EQ(::lchown(pathOf("planted.sav").c_str(), NobodyUser, NobodyGroup), 0);
    EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc", "--sav", filePath("own.sav")})),
              "248. ,   0xF8");
    const SegcodeRun planted = runSegcodeWith({"encode", "abc", "--sav", filePath("planted.sav")});
    EXPECT_EQ(planted.status, 2);
    EXPECT_EQ(planted.err, "segcode: cannot read the settings file '" +
                               pathOf("planted.sav").string() +
                               "': a symbolic link that belongs to another user\n");
}

} // namespace
