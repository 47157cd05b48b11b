// Saving and loading on Windows: the replacement through a new file and what it keeps of the old
// one (attributes, access rules, streams, creation time), the read-only attribute, the leftovers
// of replacements that were ended part-way, paths to anything but a file, folders made on the
// way, and paths longer than MAX_PATH or with any characters in them.
#include "file_replacement.h"
#include "settings_fault.h"
#include "settings_file.h"
#include "settings_folder.h"
#include "settings_samples.h"
#include "win32_files.h"

#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <system_error>

namespace {

const std::error_code NoError;
// FILETIME counts in units of 100 ns.
constexpr ULONGLONG FileTimeUnitsPerSecond = 10'000'000;

// The file's identity and attributes as the system tells them, or nothing when it is not there.
std::optional<FileStatus> statusAt(const std::filesystem::path& path) {
    const OwnedHandle file = ownedHandle(::CreateFileW(
        longPath(path).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    FileStatus status;
    if (!file || !statusOf(file.get(), status))
        return std::nullopt;
    return status;
}

using SaveSettingsWindows = SettingsFolder;

// The new content goes to a new file that is renamed over the old one: the file is another one
// afterwards, keeps the attributes a person gave it, and nothing else is left in the folder.
TEST_F(SaveSettingsWindows, AReplacementIsANewFileWithTheOldOnesAttributes) {
    struct Row {
        const char* name;
        DWORD attributes;
    };
    const Row rows[] = {
        {"plain file", FILE_ATTRIBUTE_NORMAL},
        {"hidden file", FILE_ATTRIBUTE_HIDDEN},
        {"hidden system file", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        writeFile("seg.sav", HandEdited + std::string(5000, '7'));
        ASSERT_TRUE(::SetFileAttributesW(pathOf("seg.sav").c_str(), row.attributes));
        const std::optional<FileStatus> before = statusAt(pathOf("seg.sav"));
        ASSERT_TRUE(before);
        EXPECT_EQ(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, true), NoError);
        EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
        const std::optional<FileStatus> after = statusAt(pathOf("seg.sav"));
        ASSERT_TRUE(after);
        EXPECT_NE(after->index, before->index);
        EXPECT_EQ(after->attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
                  row.attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
        EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
    }
}

// The access rules of the file at path as text (SDDL), or the error.
std::string accessRules(const std::filesystem::path& path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read =
        ::GetNamedSecurityInfoW(longPath(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, nullptr, nullptr, &descriptor);
    if (read != ERROR_SUCCESS)
        return "error " + std::to_string(read);
    const OwnedLocalMemory ownedDescriptor(descriptor);
    wchar_t* text = nullptr;
    ::ConvertSecurityDescriptorToStringSecurityDescriptorW(
        descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr);
    const OwnedLocalMemory ownedText(text);
    return text ? utf8Text(text) : std::string("none");
}

// A file that everyone may change in a shared folder stays so when a save replaces it, so that
// the next user may still write it. (Wine keeps access rules as Unix permission bits, which can
// show a wider access but not a narrower one than the folder's.)
TEST_F(SaveSettingsWindows, AReplacementKeepsTheOldFilesAccessRules) {
    writeFile("seg.sav", HandEdited);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(
        L"D:P(A;;FA;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
    const OwnedLocalMemory ownedDescriptor(descriptor);
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted);
    std::wstring name = pathOf("seg.sav").native();
    const DWORD set =
        ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, dacl, nullptr);
    ASSERT_EQ(set, static_cast<DWORD>(ERROR_SUCCESS));
    const std::string before = accessRules(pathOf("seg.sav"));
    const std::optional<FileStatus> old = statusAt(pathOf("seg.sav"));
    ASSERT_TRUE(old);
    EXPECT_EQ(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, true), NoError);
    EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
    EXPECT_NE(statusAt(pathOf("seg.sav"))->index, old->index) << "not replaced";
    EXPECT_EQ(accessRules(pathOf("seg.sav")), before);
}

// What other programs keep beside the content, a download's zone or a sync client's marks, stays
// with the file. Wine keeps no streams on the Unix folders it shows as drives.
TEST_F(SaveSettingsWindows, AReplacementKeepsTheOldFilesStreams) {
    DWORD flags = 0;
    ASSERT_TRUE(::GetVolumeInformationW((folder().root_path().native()).c_str(), nullptr, 0,
                                        nullptr, nullptr, &flags, nullptr, 0));
    if ((flags & FILE_NAMED_STREAMS) == 0)
        GTEST_SKIP() << "the volume of " << utf8Text(folder().native())
                     << " keeps no alternate data streams";
    writeFile("seg.sav", HandEdited);
    writeFile("seg.sav:Zone.Identifier", "[ZoneTransfer]\r\nZoneId=3\r\n");
    writeFile("seg.sav:empty", "");
    EXPECT_EQ(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, true), NoError);
    EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
    EXPECT_EQ(readFile("seg.sav:Zone.Identifier"), "[ZoneTransfer]\r\nZoneId=3\r\n");
    EXPECT_TRUE(std::filesystem::exists(pathOf("seg.sav:empty")));
    EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
}

// The file keeps the time it was first made, as Explorer shows it. Wine keeps no creation time of
// its own on a Unix file system.
TEST_F(SaveSettingsWindows, AReplacementKeepsTheOldFilesCreationTime) {
    writeFile("seg.sav", HandEdited);
    const FILETIME made{0x89ABCDE0, 0x01D00000};
    const auto creationTime = [this] {
        const OwnedHandle file =
            ownedHandle(::CreateFileW(pathOf("seg.sav").c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        FILETIME created{};
        EXPECT_TRUE(file && ::GetFileTime(file.get(), &created, nullptr, nullptr));
        return (ULONGLONG{created.dwHighDateTime} << 32) | created.dwLowDateTime;
    };
    {
        const OwnedHandle file =
            ownedHandle(::CreateFileW(pathOf("seg.sav").c_str(), FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(file && ::SetFileTime(file.get(), &made, nullptr, nullptr));
    }
    const ULONGLONG expected = (ULONGLONG{made.dwHighDateTime} << 32) | made.dwLowDateTime;
    if (creationTime() != expected)
        GTEST_SKIP() << "this system keeps no creation time that a program sets";
    EXPECT_EQ(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, true), NoError);
    EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
    EXPECT_EQ(creationTime(), expected);
}

TEST_F(SaveSettingsWindows, AReadOnlyFileIsReadAndNeverWritten) {
    writeFile("seg.sav", HandEdited);
    ASSERT_TRUE(::SetFileAttributesW(pathOf("seg.sav").c_str(), FILE_ATTRIBUTE_READONLY));
    SegmentMaskTable masks{};
    bool invert = false;
    ASSERT_TRUE(LoadSettings(filePath("seg.sav"), masks, invert));
    EXPECT_EQ(masks, (SegmentMaskTable{16, 255, 255, 0, 7, 16, 128, 44}));
    EXPECT_TRUE(invert);
    EXPECT_EQ(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, false),
              std::errc::permission_denied);
    EXPECT_EQ(readFile("seg.sav"), HandEdited);
    EXPECT_EQ(entries(), std::set<std::string>{"seg.sav"});
    ::SetFileAttributesW(pathOf("seg.sav").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A temporary file of this file's name pattern that is older than a minute can only be what a
// replacement ended part-way left; anything else may be another program's, or a replacement still
// in progress, and stays.
TEST_F(SaveSettingsWindows, EachReplacementRemovesItsOwnCrashedPredecessorsLeftovers) {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    const ULONGLONG nowValue = (ULONGLONG{now.dwHighDateTime} << 32) | now.dwLowDateTime;
    const auto age = [this, nowValue](const char* name, ULONGLONG seconds) {
        const ULONGLONG then = nowValue - seconds * FileTimeUnitsPerSecond;
        const FILETIME written{static_cast<DWORD>(then), static_cast<DWORD>(then >> 32)};
        const OwnedHandle file =
            ownedHandle(::CreateFileW(pathOf(name).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        ASSERT_TRUE(file && ::SetFileTime(file.get(), nullptr, nullptr, &written)) << name;
    };
    struct Row {
        const char* name;
        bool folder;
        ULONGLONG ageSeconds;
        bool removed;
    };
    const Row rows[] = {
        {".seg.sav.tmpa1b2c3d4", false, 90, true},   {".seg.sav.tmp00000000", false, 90, true},
        {".seg.sav.tmphalfmin0", false, 30, false},  {".seg.sav.tmpfreshone", false, 0, false},
        {".seg.sav.tmpABCDEFGH", false, 90, false},  {".seg.sav.tmpshort", false, 90, false},
        {".seg.sav.tmpa1b2c3d4e", false, 90, false}, {".other.sav.tmpa1b2c3d4", false, 90, false},
        {"seg.sav.tmpa1b2c3d4", false, 90, false},   {".seg.sav.tmpfolder00", true, 90, false},
    };
    writeFile("seg.sav", HandEdited);
    for (const Row& row : rows) {
        if (row.folder)
            std::filesystem::create_directory(pathOf(row.name));
        else
            writeFile(row.name, DefaultFileInvertOn);
        age(row.name, row.ageSeconds);
    }
    std::set<std::string> expected = entries();
    ASSERT_EQ(SaveSettings(filePath("seg.sav"), DefaultSegmentMask, true), NoError);
    for (const Row& row : rows)
        if (row.removed)
            expected.erase(row.name);
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readFile("seg.sav"), DefaultFileInvertOn);
}

TEST_F(SaveSettingsWindows, PathsToAnythingButARegularFileAreNeitherReadNorWritten) {
    std::filesystem::create_directory(pathOf("folder.sav"));
    const std::string paths[] = {filePath("folder.sav"), R"(\\.\NUL)"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        SegmentMaskTable masks = Untouched;
        bool invert = true;
        const SettingsLoad load = LoadSettings(path, masks, invert);
        EXPECT_FALSE(load);
        EXPECT_EQ(load.error, SettingsFault::NotRegularFile) << load.error.message();
        EXPECT_EQ(masks, Untouched);
        EXPECT_EQ(SaveSettings(path, DefaultSegmentMask, false), SettingsFault::NotRegularFile);
    }
    EXPECT_TRUE(std::filesystem::is_empty(pathOf("folder.sav")));
    EXPECT_EQ(entries(), std::set<std::string>{"folder.sav"});
}

TEST_F(SaveSettingsWindows, AMissingFileLoadsNothingAndSaysNothingIsWrong) {
    const std::string paths[] = {filePath("seg.sav"), filePath("no folder/seg.sav"),
                                 filePath(R"(no\deeper\folder\seg.sav)")};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        SegmentMaskTable masks = Untouched;
        bool invert = true;
        const SettingsLoad load = LoadSettings(path, masks, invert);
        EXPECT_FALSE(load);
        EXPECT_TRUE(load.missing()) << load.error.message();
        EXPECT_EQ(masks, Untouched);
        EXPECT_TRUE(invert);
    }
}

// The roaming application data folder may lack the program's folder at the first save.
TEST_F(SaveSettingsWindows, MissingFoldersOnTheWayAreMade) {
    ASSERT_EQ(
        SaveSettings(filePath(R"(AppData\Roaming\Segmentor\seg.sav)"), DefaultSegmentMask, true),
        NoError);
    EXPECT_EQ(readFile(R"(AppData\Roaming\Segmentor\seg.sav)"), DefaultFileInvertOn);
    writeFile("config", HandEdited);
    EXPECT_EQ(SaveSettings(filePath(R"(config\Segmentor\seg.sav)"), DefaultSegmentMask, false),
              std::errc::not_a_directory);
    EXPECT_EQ(readFile("config"), HandEdited);
}

// Windows paths are UTF-16 and may be far longer than the 260 characters of MAX_PATH; every name
// goes through the program as UTF-8 and comes back the same.
TEST_F(SaveSettingsWindows, LongPathsAndAnyCharactersLoadAndSave) {
    std::string deep;
    while (filePath(deep).size() < 400)
        deep += "a folder with a rather long name of forty\\";
    const std::string names[] = {
        deep + "seg.sav",
        deep + "Сегментор 23°C.sav",
        "Сегментор\\дисплей.old.sav",
        "emoji \xF0\x9F\x94\xA2.sav",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        emptyFolder();
        const std::string path = filePath(name);
        ASSERT_EQ(SaveSettings(path, DefaultSegmentMask, true), NoError);
        SegmentMaskTable masks = Untouched;
        bool invert = false;
        ASSERT_TRUE(LoadSettings(path, masks, invert));
        EXPECT_EQ(masks, DefaultSegmentMask);
        EXPECT_TRUE(invert);
        EXPECT_EQ(SaveSettings(path, DefaultSegmentMask, false), NoError);
        const OwnedHandle file =
            ownedHandle(::CreateFileW(longPath(pathOf(name)).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(file);
        char bytes[64];
        DWORD count = 0;
        ASSERT_TRUE(::ReadFile(file.get(), bytes, sizeof bytes, &count, nullptr));
        EXPECT_EQ(std::string(bytes, count), DefaultFileInvertOff);
    }
}

} // namespace
