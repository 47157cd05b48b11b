// Installs a package through Windows Installer with its basic user interface and prints, one a
// line in UTF-8, every message that the installer gives the user, then "result N" with the
// installer's result. Messages come either to a handler set with MsiSetExternalUIW or in a message
// box of the installer's own; each box is read and answered with OK, as a person would. msiexec
// /qn shows none of them, so the tests read here what a person installing the package is told.
// Usage: msi_messages PACKAGE.msi
#include <windows.h>

#include <msi.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

void printLine(const std::wstring& text) {
    std::printf("%s\n", utf8(text).c_str());
    std::fflush(stdout);
}

int WINAPI printMessage(LPVOID, UINT type, LPCWSTR message) {
    const auto kind = static_cast<INSTALLMESSAGE>(type & 0xFF000000);
    if (kind != INSTALLMESSAGE_ERROR && kind != INSTALLMESSAGE_WARNING &&
        kind != INSTALLMESSAGE_USER)
        return 0;
    printLine(message ? message : L"");
    // The message counts as shown and answered with OK.
    return IDOK;
}

DWORD WINAPI install(LPVOID package) {
    return MsiInstallProductW(static_cast<const wchar_t*>(package), L"");
}

// The identifier of a message box's text, the same in every version of Windows.
constexpr int MessageBoxTextId = 0xFFFF;

std::set<HWND> answeredBoxes;

BOOL CALLBACK answerMessageBox(HWND window, LPARAM) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window) ||
        !answeredBoxes.insert(window).second)
        return TRUE;
    wchar_t text[1024] = {};
    GetDlgItemTextW(window, MessageBoxTextId, text, 1024);
    printLine(text);
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: msi_messages PACKAGE.msi\n");
        return 2;
    }
    MsiSetInternalUI(INSTALLUILEVEL_BASIC, nullptr);
    MsiSetExternalUIW(printMessage,
                      INSTALLLOGMODE_ERROR | INSTALLLOGMODE_WARNING | INSTALLLOGMODE_USER, nullptr);
    DWORD threadId = 0;
    const HANDLE installer = CreateThread(nullptr, 0, install, argv[1], 0, &threadId);
    while (WaitForSingleObject(installer, 50) == WAIT_TIMEOUT)
        EnumThreadWindows(threadId, answerMessageBox, 0);
    DWORD result = 0;
    GetExitCodeThread(installer, &result);
    CloseHandle(installer);
    std::printf("result %lu\n", result);
    return 0;
}
