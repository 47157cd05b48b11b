#include "wiring_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

// What segcode says about the settings file, by where the file came from: one named with --sav
// must be read whole, or segcode stops with the reason; the window's file beside the program may
// be missing without a word, and one that cannot be read leaves the default wiring with a warning.
// What the reader repaired in a hand-edited file, wiring tells as warnings.
TEST_F(WiringSource, WhatIsSaidAboutTheSettingsFile) {
    const std::string lfOnly = "1 2 4 8 16 32 64 128\nTRUE\n";
    const std::string overLong = "1 2 " + std::string(33, '4') + " 16 32 64 128\r\nTRUE\r\n";
    const std::string malformed = "1 2 4 8 1.5 32 64 128\r\nTRUE\r\n";
    struct Row {
        const char* name;
        std::string content; // none: no file; "/": a folder
        bool viaSav;
        std::vector<std::string> command;
        int status;
        std::string err; // %s: the file's path quoted
    };
    const std::string plainCut = "'" + std::string(32, '4') + "'";
    const Row rows[] = {
        {"no file beside the program", "", false, {"table"}, 0, ""},
        {"a folder beside the program",
         "/",
         false,
         {"table"},
         0,
         "segcode: warning: cannot read the settings file %s: not a regular file; the default "
         "wiring is used\n"},
        {"no file named with --sav",
         "",
         true,
         {"table"},
         2,
         "segcode: cannot read the settings file %s: No such file or directory\n"},
        {"a folder named with --sav",
         "/",
         true,
         {"table"},
         2,
         "segcode: cannot read the settings file %s: not a regular file\n"},
        {"LF-only lines",
         lfOnly,
         true,
         {"wiring", "--format", "masks"},
         0,
         "segcode: warning: the settings file %s: the masks' line ends in LF alone, which ends no "
         "line, so the Invert word is not read and Invert is off; end the lines with CR LF\n"},
        {"LF-only lines beside the program",
         lfOnly,
         false,
         {"wiring", "--format", "masks"},
         0,
         "segcode: warning: the settings file %s: the masks' line ends in LF alone, which ends no "
         "line, so the Invert word is not read and Invert is off; end the lines with CR LF\n"},
        {"a field over 32 characters",
         overLong,
         true,
         {"wiring", "--format", "masks"},
         0,
         "segcode: warning: the settings file %s: the field of segment c, " + plainCut +
             ", is cut after 32 characters and the rest is read as the next field\n"
             "segcode: warning: the settings file %s: the field of segment c, " +
             plainCut + ", is no number, or one out of range, and gives the mask 0\n"},
        {"a malformed field",
         malformed,
         true,
         {"wiring", "--format", "masks"},
         0,
         "segcode: warning: the settings file %s: the field of segment e, '1.5', is no number, "
         "or one out of range, and gives the mask 0\n"},
        {"a byte-order mark, as an editor may put first",
         "\xef\xbb\xbf  16  64   1   8   2  32 128   4\r\nFALSE\r\n",
         true,
         {"wiring", "--format", "masks"},
         0,
         "segcode: warning: the settings file %s: the file begins with a UTF-8 byte-order mark, "
         "which is read as the field of segment a, so it gets the mask 0 and every later number "
         "moves on to the next segment; save the file without the mark\n"},
        {"a 0x1A after the fifth number",
         "1 2 4 8 16\x1a 32 64 128\r\nTRUE\r\n",
         true,
         {"wiring", "--format", "masks"},
         0,
         "segcode: warning: the settings file %s: the data end before the mask of segment f (at "
         "the end of the file or at a 0x1A byte), so f to h get the mask 0 and Invert is off\n"},
        {"repairs are the wiring command's to tell", lfOnly, true, {"encode", "abc"}, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        const std::string path = besidePath();
        if (row.content == "/")
            fs::create_directory(pathOf("segmentor.sav"));
        else if (!row.content.empty())
            writeSav("segmentor.sav", row.content);
        std::vector<std::string> args = row.command;
        if (row.viaSav) {
            args.push_back("--sav");
            args.push_back(path);
        }
        const SegcodeRun run = runSegcodeWith(args, row.viaSav ? "" : path);
        EXPECT_EQ(run.status, row.status);
        std::string err = row.err;
        for (std::size_t at; (at = err.find("%s")) != std::string::npos;)
            err.replace(at, 2, "'" + path + "'");
        EXPECT_EQ(run.err, err);
    }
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
