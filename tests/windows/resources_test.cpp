#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

    // The icon MAINICON as Windows loads it at size pixels square, or nullptr.
    HICON icon(int size) const {
        return static_cast<HICON>(LoadImageW(module, L"MAINICON", IMAGE_ICON, size, size, 0));
    }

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

// The sizes Windows asks a program's icon for at the screen scalings it offers.
constexpr int IconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// The icon as Windows draws it at its own size on a white ground, as 0x00RRGGBB pixels, top row
// first.
std::vector<std::uint32_t> drawnIcon(HICON icon, int size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HDC canvas = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    const HBITMAP bitmap = CreateDIBSection(canvas, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ former = SelectObject(canvas, bitmap);
    const RECT all{0, 0, size, size};
    FillRect(canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(canvas, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> drawn(pixels, pixels + size * size);
    SelectObject(canvas, former);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    return drawn;
}

// Each program's icon, loaded by Windows at each size it asks for, shows the design: the corners
// let the ground through, and the digit's g bar and point are red on black. The images are the
// ones drawn for each size (tests/windows/icons_test.sh reads them back).
TEST(ProgramResources, IconShowsTheDigitAtEverySize) {
    struct Spot {
        const char* name;
        double x, y;
        std::uint32_t colour;
    };
    // Places on the icon's 32-unit design grid.
    const Spot spots[] = {{"the corner", 0.3, 0.3, 0xFFFFFF},
                          {"the g bar", 14, 15.5, 0xFF0000},
                          {"the point", 25.6, 26.5, 0xFF0000},
                          {"the ground inside the upper loop", 14, 10, 0x000000}};
    for (const Program& program : Programs) {
        const ResourceFile file(program.file);
        ASSERT_TRUE(file);
        for (const int size : IconSizes) {
            SCOPED_TRACE(testing::Message() << program.name << " at " << size);
            const HICON icon = file.icon(size);
            ASSERT_NE(icon, nullptr);
            const std::vector<std::uint32_t> drawn = drawnIcon(icon, size);
            DestroyIcon(icon);
            for (const Spot& spot : spots) {
                const int x = static_cast<int>(spot.x * size / 32);
                const int y = static_cast<int>(spot.y * size / 32);
                const std::uint32_t pixel = drawn[y * size + x];
                // Each channel within a quarter of the expected one; the corner's edge pixel is
                // partly covered at the smallest size.
                for (const int shift : {0, 8, 16}) {
                    const int got = pixel >> shift & 0xFF;
                    const int expected = spot.colour >> shift & 0xFF;
                    EXPECT_LE(std::abs(got - expected), 64)
                        << spot.name << ": 0x" << std::hex << pixel;
                }
            }
        }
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
