#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The programs lie in the build folder, the tests' working folder.
namespace {

struct Program {
    const wchar_t* file;
    const wchar_t* name;
};

const Program Programs[] = {{L"segmentor.exe", L"segmentor"}, {L"segcode.exe", L"segcode"}};

// A program file opened for its resources only.
class ResourceFile {
public:
    explicit ResourceFile(const wchar_t* path)
        : module(LoadLibraryExW(path, nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~ResourceFile() {
        if (module)
            FreeLibrary(module);
    }
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;

    explicit operator bool() const { return module != nullptr; }

    std::vector<std::uint8_t> bytes(const wchar_t* type, const wchar_t* name) const {
        const HRSRC found = FindResourceW(module, name, type);
        if (!found)
            return {};
        const auto* data =
            static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
        return {data, data + SizeofResource(module, found)};
    }

private:
    HMODULE module;
};

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

std::wstring versionString(const std::vector<BYTE>& info, const wchar_t* key) {
    wchar_t* text = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length))
        return {};
    return std::wstring(text, length ? length - 1 : 0);
}

TEST(ProgramResources, VersionIsTheProjectsAndNamesTheProgram) {
    for (const Program& program : Programs) {
        SCOPED_TRACE(testing::Message() << program.name);
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeW(program.file, &handle);
        ASSERT_GT(size, 0u);
        std::vector<BYTE> info(size);
        ASSERT_TRUE(GetFileVersionInfoW(program.file, 0, size, info.data()));
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        const std::wstring expected = L"" SEGMENTOR_VERSION;
        const std::wstring numbers = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                                     std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                                     std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
                                     std::to_wstring(LOWORD(fixed->dwFileVersionLS));
        EXPECT_EQ(numbers.substr(0, expected.size() + 1), expected + L".");
        EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
        EXPECT_EQ(versionString(info, L"ProductVersion"), expected);
        EXPECT_EQ(versionString(info, L"FileVersion"), expected);
        EXPECT_EQ(versionString(info, L"OriginalFilename"), program.file);
        EXPECT_EQ(versionString(info, L"ProductName"), L"Segmentor");
    }
}

// One image of 32 x 32 pixels in the standard 16 colours, 4 bits a pixel, with a mask that lets
// the corners through and covers the rest.
TEST(ProgramResources, IconIs32By32In16ColoursWithAMask) {
    const RGBQUAD standard[16] = {
        {0, 0, 0, 0},          {0, 0, 0x80, 0},    {0, 0x80, 0, 0},    {0, 0x80, 0x80, 0},
        {0x80, 0, 0, 0},       {0x80, 0, 0x80, 0}, {0x80, 0x80, 0, 0}, {0xC0, 0xC0, 0xC0, 0},
        {0x80, 0x80, 0x80, 0}, {0, 0, 0xFF, 0},    {0, 0xFF, 0, 0},    {0, 0xFF, 0xFF, 0},
        {0xFF, 0, 0, 0},       {0xFF, 0, 0xFF, 0}, {0xFF, 0xFF, 0, 0}, {0xFF, 0xFF, 0xFF, 0}};
    for (const Program& program : Programs) {
        SCOPED_TRACE(testing::Message() << program.name);
        const ResourceFile file(program.file);
        ASSERT_TRUE(file);
        const std::vector<std::uint8_t> group = file.bytes(RT_GROUP_ICON, L"MAINICON");
        ASSERT_EQ(group.size(), 6 + sizeof(IconGroupEntry));
        IconGroupEntry entry;
        std::memcpy(&entry, group.data() + 6, sizeof entry);
        EXPECT_EQ(entry.width, 32);
        EXPECT_EQ(entry.height, 32);
        EXPECT_EQ(entry.colourCount, 16);
        EXPECT_EQ(entry.bitCount, 4);

        const std::vector<std::uint8_t> image = file.bytes(RT_ICON, MAKEINTRESOURCEW(entry.id));
        BITMAPINFOHEADER header;
        ASSERT_GE(image.size(), sizeof header);
        std::memcpy(&header, image.data(), sizeof header);
        EXPECT_EQ(header.biWidth, 32);
        EXPECT_EQ(header.biHeight, 64) << "the colours and the mask";
        EXPECT_EQ(header.biBitCount, 4);
        EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
        const std::size_t palette = sizeof header;
        const std::size_t colours = palette + sizeof standard;
        const std::size_t mask = colours + 32 * 32 / 2;
        ASSERT_EQ(image.size(), mask + 32 * 32 / 8);
        EXPECT_EQ(std::memcmp(image.data() + palette, standard, sizeof standard), 0);
        // The mask's rows run from the bottom up, 4 bytes each; a set bit lets the screen through.
        const auto through = [&](int x, int y) {
            return (image[mask + (31 - y) * 4 + x / 8] >> (7 - x % 8) & 1) != 0;
        };
        EXPECT_TRUE(through(0, 0) && through(31, 0) && through(0, 31) && through(31, 31));
        EXPECT_FALSE(through(16, 16));
    }
}

// Windows itself reads the manifest: the activation context made from it carries the settings,
// and common controls 6 load within it.
TEST(ProgramResources, ManifestAsksForPerMonitorDpiLongPathsAndCommonControls6) {
    for (const Program& program : Programs) {
        SCOPED_TRACE(testing::Message() << program.name);
        wchar_t path[MAX_PATH];
        GetFullPathNameW(program.file, MAX_PATH, path, nullptr);
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = path;
        request.lpResourceName = MAKEINTRESOURCEW(1);
        const HANDLE context = CreateActCtxW(&request);
        ASSERT_NE(context, INVALID_HANDLE_VALUE);

        const auto setting = [context](const wchar_t* ns, const wchar_t* name) {
            wchar_t value[64] = {};
            SIZE_T written = 0;
            if (!QueryActCtxSettingsW(0, context, ns, name, value, 64, &written))
                return std::wstring(L"(none)");
            return std::wstring(value);
        };
        EXPECT_EQ(
            setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
            L"PerMonitorV2");
        EXPECT_EQ(setting(nullptr, L"dpiAware"), L"true/pm");
        EXPECT_EQ(
            setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"longPathAware"),
            L"true");

        // Windows 10 and Windows 11 share one identifier. Its element is the identifier, then the
        // type (1 for a system); how the elements are laid out after the count differs between
        // versions of Windows, so the identifier is looked for.
        const GUID windows10{
            0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
        std::vector<BYTE> compatibility(1024);
        SIZE_T written = 0;
        ASSERT_TRUE(QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext,
                                 compatibility.data(), compatibility.size(), &written));
        bool found = false;
        for (SIZE_T at = sizeof(DWORD); at + sizeof(GUID) + sizeof(DWORD) <= written; ++at) {
            DWORD type = 0;
            std::memcpy(&type, compatibility.data() + at + sizeof(GUID), sizeof type);
            found =
                found || (std::memcmp(compatibility.data() + at, &windows10, sizeof(GUID)) == 0 &&
                          type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS);
        }
        EXPECT_TRUE(found) << "Windows 10 and 11 among the supported systems";

        ULONG_PTR cookie = 0;
        ASSERT_TRUE(ActivateActCtx(context, &cookie));
        const HMODULE controls = LoadLibraryW(L"comctl32.dll");
        DeactivateActCtx(0, cookie);
        ReleaseActCtx(context);
        ASSERT_NE(controls, nullptr);
        // Version 6 is the side-by-side assembly, not the system folder's version 5.
        wchar_t loaded[MAX_PATH] = {};
        GetModuleFileNameW(controls, loaded, MAX_PATH);
        std::wstring lower = loaded;
        CharLowerW(lower.data());
        EXPECT_NE(lower.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
                  std::wstring::npos)
            << "comctl32 loaded from " << std::string(lower.begin(), lower.end());
        FreeLibrary(controls);
    }
}

// The window's picture: 107 x 101 at 24 bits a pixel, uncompressed, whose bottom-left colour, the
// transparent one, fills its whole last column.
TEST(ProgramResources, PictureIs107By101AndTransparentOnItsLastColumn) {
    const ResourceFile file(L"segmentor.exe");
    ASSERT_TRUE(file);
    const std::vector<std::uint8_t> picture = file.bytes(RT_BITMAP, L"PICTURE");
    BITMAPINFOHEADER header;
    ASSERT_GE(picture.size(), sizeof header);
    std::memcpy(&header, picture.data(), sizeof header);
    EXPECT_EQ(header.biWidth, 107);
    EXPECT_EQ(header.biHeight, 101) << "rows from the bottom up";
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
    const std::size_t stride = (107 * 3 + 3) / 4 * 4;
    ASSERT_EQ(picture.size(), sizeof header + stride * 101);
    const auto pixel = [&](int x, int row) {
        const std::uint8_t* at = picture.data() + sizeof header + row * stride + x * 3;
        return RGB(at[2], at[1], at[0]);
    };
    const COLORREF transparent = pixel(0, 0);
    for (int row = 0; row < 101; ++row)
        EXPECT_EQ(pixel(106, row), transparent) << "row " << row << " from the bottom";
}

} // namespace
