#include "segcode_run.h"
#include "settings_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;

const std::string PlainInverted = "   1   2   4   8  16  32  64 128\r\nTRUE\r\n";

class WiringSource : public SettingsFolder {
protected:
    std::string writeSav(const std::string& name, const std::string& content) const {
        writeFile(name, content);
        return pathOf(name).string();
    }

    std::string besidePath() const { return pathOf("segmentor.sav").string(); }

    // Every file under the folder with its bytes, to show that nothing was written.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder())) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }
};

std::string encodeAbc(const SegcodeRun& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    return outputLines(run.out).at(0);
}

TEST_F(WiringSource, DefaultWiringWhenNoFileLiesBesideTheProgram) {
    EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc"}, besidePath())), "81. ,   0x51");
    EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc"})), "81. ,   0x51");
}

TEST_F(WiringSource, FileBesideTheProgramGivesWiringAndInvert) {
    writeSav("segmentor.sav", PlainInverted);
    EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc"}, besidePath())), "248. ,   0xF8");
    EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc", "--no-invert"}, besidePath())),
              "7. ,   0x07");
}

TEST_F(WiringSource, SavOptionOutweighsTheFileBesideTheProgram) {
    writeSav("segmentor.sav", PlainInverted);
    const std::string other =
        writeSav("other.sav", "   1   2   4   8  16  32  64 128\r\nFALSE\r\n");
    EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc", "--sav", other}, besidePath())),
              "7. ,   0x07");
    EXPECT_EQ(
        encodeAbc(runSegcodeWith({"encode", "abc", "--sav=" + other, "--invert"}, besidePath())),
        "248. ,   0xF8");
}

TEST_F(WiringSource, WiringOptionReadsNoFileAtAll) {
    writeSav("segmentor.sav", PlainInverted);
    EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc", "--wiring", "16,64,1,8,2,32,128,4"},
                                       besidePath())),
              "81. ,   0x51");
}

// The window's reader takes what a person may type: other blanks, hexadecimal, a small t; a
// file with LF line ends gives Invert off, in segcode exactly as in the window.
TEST_F(WiringSource, HandEditedFilesReadAsTheWindowReadsThem) {
    struct Row {
        const char* content;
        const char* abc;
    };
    const Row rows[] = {
        {"$1\t0x2 x4 8\r\n16 32 64 +128 and more\r\ntrue\r\n", "248. ,   0xF8"},
        {"1 2 4 8 16 32 64 128\nTRUE\n", "7. ,   0x07"},
        {"257 -254 4", "7. ,   0x07"},
        {"", "0. ,   0x00"},
    };
    for (const Row& row : rows) {
        const std::string path = writeSav("edited.sav", row.content);
        EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc", "--sav", path})), row.abc)
            << row.content;
    }
}

TEST_F(WiringSource, UnreadableSavFileIsAnArgumentFault) {
    const std::string missing = pathOf("missing.sav").string();
    for (const std::string& path : {missing, folder().string()}) {
        const SegcodeRun run = runSegcodeWith({"table", "--sav", path});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "segcode: cannot read the settings file '" + path + "'\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(WiringSource, UnreadableFileBesideTheProgramFallsBackToTheDefault) {
    fs::create_directory(besidePath());
    EXPECT_EQ(encodeAbc(runSegcodeWith({"encode", "abc"}, besidePath())), "81. ,   0x51");
}

TEST_F(WiringSource, NothingIsEverWritten) {
    const std::string sav = writeSav("segmentor.sav", "  16  64   1   8   2  32 128   4");
    const auto before = snapshot();
    const std::vector<std::vector<std::string>> runs = {
        {"table"},
        {"table", "--format", "csv", "--sav", sav, "--dp"},
        {"encode", "abdeg", "--invert"},
        {"decode", "0xDA", "--sav", sav},
        {"decode", "0xDA", "--wiring", "1,2,4,8,16,32,64,128"},
        {"encode", "zz"},
    };
    for (const std::vector<std::string>& args : runs)
        runSegcodeWith(args, besidePath());
    EXPECT_EQ(snapshot(), before);
}

} // namespace
