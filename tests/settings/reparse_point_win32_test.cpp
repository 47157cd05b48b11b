// What a reparse point at the settings file's name stands for, read from reparse data made here
// byte for byte as the file system gives it, so that every kind of link is tried also where the
// system cannot make one (Wine makes no junctions, and no symbolic links without privileges).
#include "reparse_point.h"
#include "wide_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Tags that only the driver kit names: a file kept in the cloud, a deduplicated one, and a
// symbolic link of the Linux subsystem, which is a name surrogate of another kind.
constexpr DWORD CloudFileTag = 0x9000601A;
constexpr DWORD DeduplicatedTag = 0x80000013;
constexpr DWORD LinuxSymbolicLinkTag = 0xA000001D;

const std::filesystem::path LinkAt = L"C:\\Tools\\app\\seg.sav";

enum class Order { SubstituteFirst, PrintNameFirst };

template <typename T> void append(std::vector<unsigned char>& data, T value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    data.insert(data.end(), bytes, bytes + sizeof value);
}

// A symbolic link's or a junction's reparse data: the tag, the length of what follows the header,
// a reserved word, the substitute name's and the print name's offsets and lengths in bytes, the
// flags of a symbolic link, then both names one after the other in the path buffer.
std::vector<unsigned char> linkData(DWORD tag, std::wstring_view substitute,
                                    std::wstring_view printName, ULONG flags = 0,
                                    Order order = Order::SubstituteFirst) {
    const auto bytes = [](std::wstring_view name) {
        return static_cast<USHORT>(name.size() * sizeof(wchar_t));
    };
    const bool substituteFirst = order == Order::SubstituteFirst;
    const std::wstring buffer = substituteFirst
                                    ? std::wstring(substitute) + std::wstring(printName)
                                    : std::wstring(printName) + std::wstring(substitute);
    std::vector<unsigned char> body;
    append<USHORT>(body, substituteFirst ? 0 : bytes(printName));
    append<USHORT>(body, bytes(substitute));
    append<USHORT>(body, substituteFirst ? bytes(substitute) : 0);
    append<USHORT>(body, bytes(printName));
    if (tag == IO_REPARSE_TAG_SYMLINK)
        append<ULONG>(body, flags);
    const auto* names = reinterpret_cast<const unsigned char*>(buffer.data());
    body.insert(body.end(), names, names + buffer.size() * sizeof(wchar_t));
    std::vector<unsigned char> data;
    append<DWORD>(data, tag);
    append<USHORT>(data, static_cast<USHORT>(body.size()));
    append<USHORT>(data, 0);
    data.insert(data.end(), body.begin(), body.end());
    return data;
}

// A reparse point of a kind that names no other file, with a few bytes of its own data.
std::vector<unsigned char> ownData(DWORD tag) {
    std::vector<unsigned char> data;
    append<DWORD>(data, tag);
    append<USHORT>(data, 4);
    append<USHORT>(data, 0);
    append<DWORD>(data, 0x01020304);
    return data;
}

std::vector<unsigned char> cutTo(std::vector<unsigned char> data, std::size_t size) {
    data.resize(size);
    return data;
}

TEST(ReparsePoint, LinksLeadToTheFullPathTheirSubstituteNameHolds) {
    struct Row {
        const char* name;
        std::vector<unsigned char> data;
        std::wstring target;
    };
    const Row rows[] = {
        {"symbolic link to a file",
         linkData(IO_REPARSE_TAG_SYMLINK, L"\\??\\C:\\Shared\\seg.sav", L"C:\\Shared\\seg.sav"),
         L"C:\\Shared\\seg.sav"},
        {"symbolic link with its print name first in the buffer",
         linkData(IO_REPARSE_TAG_SYMLINK, L"\\??\\C:\\Shared\\seg.sav", L"C:\\Shared\\seg.sav", 0,
                  Order::PrintNameFirst),
         L"C:\\Shared\\seg.sav"},
        {"symbolic link whose print name says something else",
         linkData(IO_REPARSE_TAG_SYMLINK, L"\\??\\D:\\Real\\seg.sav", L"C:\\Shown\\seg.sav"),
         L"D:\\Real\\seg.sav"},
        {"symbolic link to a file on a share",
         linkData(IO_REPARSE_TAG_SYMLINK, L"\\??\\UNC\\server\\tools\\seg.sav",
                  L"\\\\server\\tools\\seg.sav"),
         L"\\\\server\\tools\\seg.sav"},
        {"relative symbolic link beside itself",
         linkData(IO_REPARSE_TAG_SYMLINK, L"other.sav", L"other.sav", SYMLINK_FLAG_RELATIVE),
         L"C:\\Tools\\app\\other.sav"},
        {"relative symbolic link to a folder above",
         linkData(IO_REPARSE_TAG_SYMLINK, L"..\\shared\\seg.sav", L"..\\shared\\seg.sav",
                  SYMLINK_FLAG_RELATIVE),
         L"C:\\Tools\\shared\\seg.sav"},
        {"relative symbolic link from the drive's root",
         linkData(IO_REPARSE_TAG_SYMLINK, L"\\shared\\seg.sav", L"\\shared\\seg.sav",
                  SYMLINK_FLAG_RELATIVE),
         L"C:\\shared\\seg.sav"},
        {"junction to a folder",
         linkData(IO_REPARSE_TAG_MOUNT_POINT, L"\\??\\D:\\Settings\\", L"D:\\Settings\\"),
         L"D:\\Settings\\"},
        {"junction to a volume without a drive letter",
         linkData(IO_REPARSE_TAG_MOUNT_POINT,
                  L"\\??\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\", L""),
         L"\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\"},
        {"path of characters beyond ASCII",
         linkData(IO_REPARSE_TAG_SYMLINK, L"\\??\\C:\\Сегментор\\дисплей.sav",
                  L"C:\\Сегментор\\дисплей.sav"),
         L"C:\\Сегментор\\дисплей.sav"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ReparsePoint point = readReparsePoint(row.data, LinkAt);
        EXPECT_EQ(point.kind, ReparsePoint::Kind::Link);
        EXPECT_EQ(utf8Text(point.target.native()), utf8Text(row.target));
    }
}

TEST(ReparsePoint, APointThatNamesNoOtherFileIsTheFileItself) {
    for (const DWORD tag : {CloudFileTag, DeduplicatedTag}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(readReparsePoint(ownData(tag), LinkAt).kind, ReparsePoint::Kind::File);
    }
}

// Data that does not hold a whole link of a kind the settings code knows is never followed, and
// never read past its end.
TEST(ReparsePoint, AnyOtherDataIsNotFollowed) {
    const std::vector<unsigned char> symbolicLink =
        linkData(IO_REPARSE_TAG_SYMLINK, L"\\??\\C:\\Shared\\seg.sav", L"C:\\Shared\\seg.sav");
    const std::vector<unsigned char> substituteLast =
        linkData(IO_REPARSE_TAG_SYMLINK, L"\\??\\C:\\Shared\\seg.sav", L"C:\\Shared\\seg.sav", 0,
                 Order::PrintNameFirst);
    const std::vector<unsigned char> junction =
        linkData(IO_REPARSE_TAG_MOUNT_POINT, L"\\??\\D:\\Settings\\", L"D:\\Settings\\");
    std::vector<unsigned char> substitutePastTheEnd = symbolicLink;
    substitutePastTheEnd[10] = 0xF0;
    std::vector<unsigned char> halfACharacter = cutTo(symbolicLink, 20 + 1);
    halfACharacter[10] = 1;
    struct Row {
        const char* name;
        std::vector<unsigned char> data;
    };
    const Row rows[] = {
        {"no data", {}},
        {"a tag alone", cutTo(symbolicLink, 4)},
        {"a link of the Linux subsystem", linkData(LinuxSymbolicLinkTag, L"/srv/seg.sav", L"")},
        {"an empty substitute name", linkData(IO_REPARSE_TAG_SYMLINK, L"", L"C:\\seg.sav")},
        {"half a character of a substitute name", halfACharacter},
        {"a substitute name past the end", substitutePastTheEnd},
        {"a symbolic link cut within its substitute name",
         cutTo(substituteLast, substituteLast.size() - 2)},
        {"a symbolic link cut before its flags", cutTo(symbolicLink, 16)},
        {"a junction cut within its names", cutTo(junction, 30)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ReparsePoint point = readReparsePoint(row.data, LinkAt);
        EXPECT_EQ(point.kind, ReparsePoint::Kind::Unreadable);
        EXPECT_TRUE(point.target.empty()) << utf8Text(point.target.native());
    }
}

} // namespace
