#include "application_win32.h"

#include "application_text.h"
#include "board_mirror.h"
#include "error_box.h"
#include "settings_file.h"
#include "settings_path.h"
#include "wide_text.h"
#include "window_command_line.h"

#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>
#include <memory>

namespace {

// A fault posted to the application's window, to be shown from its message loop.
constexpr UINT ReportMessage = WM_APP + 1;

} // namespace

TApplication::TApplication() : titleText(wideText(applicationTitle(ownExecutablePath()))) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    setErrorBoxCaption(titleText);

    WNDCLASSEXW windowClass{};
    windowClass.lpszClassName = L"TApplication";
    windowClass.hIcon = programIcon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = programIcon(SM_CXSMICON, SM_CYSMICON);
    registerClass(windowClass);
    // No size, in the middle of the screen: only its task-bar button is ever seen.
    createWindow(0, L"TApplication", titleText.c_str(),
                 WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                 GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                 nullptr, nullptr);
}

TApplication::~TApplication() {
    if (handle())
        DestroyWindow(handle());
}

// The C runtime splits the command line as it does for segcode.exe's wmain.
std::string TApplication::boardPort() {
    std::vector<std::string> arguments;
    for (int k = 1; k < __argc; ++k)
        arguments.push_back(utf8Text(__wargv[k]));
    const WindowCommandLine line = readWindowCommandLine(arguments);
    if (!line.fault.empty())
        reportLater(line.fault);
    return line.serialPort;
}

// The file read at start is the one written at close, wherever the executable is by then. The
// window shows no message about its settings file. The board goes with the window's connections,
// which end before the application does, so that its thread never reports to a window that is
// gone.
TForm1::Connections TApplication::formConnections(const std::string& boardPort) {
    TForm1::Connections connections;
    auto settingsFile = std::make_shared<std::string>();
    connections.loadSettings = [settingsFile](SegmentMaskTable& masks, bool& invert) {
        *settingsFile = SettingsFilePath();
        return static_cast<bool>(LoadSettings(*settingsFile, masks, invert));
    };
    connections.saveSettings = [settingsFile](const SegmentMaskTable& masks, bool invert) {
        if (!settingsFile->empty())
            SaveSettings(*settingsFile, masks, invert);
    };
    if (!boardPort.empty()) {
        auto board = std::make_shared<BoardMirror>(
            boardPort, DefaultBaudRate,
            [this](const BoardFault& fault) { reportLater(boardFaultText(fault)); });
        connections.readoutShown = [board](std::uint8_t byte) { board->show(byte); };
    }
    connections.closed = [this] { terminate(); };
    connections.sessionEnded = [this] { terminate(); };
    connections.highContrast = [] {
        HIGHCONTRASTW contrast{};
        contrast.cbSize = sizeof contrast;
        return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
               (contrast.dwFlags & HCF_HIGHCONTRASTON);
    };
    connections.applicationTitle = titleText;
    return connections;
}

// The main window is painted first and the task-bar button shown after it, so that the window
// appears as soon as it can.
void TApplication::run(TForm1& form, int show) {
    mainForm = &form;
    if (show == SW_SHOWMINNOACTIVE) {
        ShowWindow(handle(), SW_SHOWMINNOACTIVE);
    } else {
        ShowWindow(form.handle(), show == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        UpdateWindow(form.handle());
        ShowWindow(handle(), SW_SHOWNOACTIVATE);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.preTranslateMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    mainForm = nullptr;
}

void TApplication::reportLater(std::string text) {
    {
        const std::lock_guard lock(reportsMutex);
        reports.push_back(std::move(text));
    }
    PostMessageW(handle(), ReportMessage, 0, 0);
}

// Each box shows the line that the Linux window writes on stderr. It is modal to the window that
// is active, and the main window works again once it is closed.
void TApplication::showReports() {
    std::vector<std::string> shown;
    {
        const std::lock_guard lock(reportsMutex);
        shown.swap(reports);
    }
    for (const std::string& text : shown)
        MessageBoxW(GetActiveWindow(), wideText(text).c_str(), titleText.c_str(),
                    MB_OK | MB_ICONWARNING);
}

void TApplication::terminate() {
    if (mainForm)
        ShowWindow(mainForm->handle(), SW_HIDE);
    ShowWindow(handle(), SW_HIDE);
    PostQuitMessage(0);
}

LRESULT TApplication::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        return onSysCommand(wParam, lParam);
    case ReportMessage:
        showReports();
        return 0;
    case WM_CLOSE:
        if (mainForm)
            SendMessageW(mainForm->handle(), WM_CLOSE, 0, 0);
        return 0;
    case WM_SETFOCUS:
        onSetFocus();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // The main window decides what the end keeps; the system may tell this window first.
        if (wParam && mainForm)
            SendMessageW(mainForm->handle(), WM_ENDSESSION, wParam, lParam);
        else if (wParam)
            terminate();
        return 0;
    default:
        return defaultProcedure(message, wParam, lParam);
    }
}

// The task-bar button's menu closes the main window, and restoring the button brings the main
// window back.
LRESULT TApplication::onSysCommand(WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        if (mainForm)
            SendMessageW(mainForm->handle(), WM_CLOSE, 0, 0);
        return 0;
    case SC_RESTORE: {
        const LRESULT result = defaultProcedure(WM_SYSCOMMAND, command, lParam);
        showMainForm();
        return result;
    }
    default:
        return defaultProcedure(WM_SYSCOMMAND, command, lParam);
    }
}

// A click on the task-bar button activates the owner window, which hands the activation on to
// the main window, or to the box it has open.
void TApplication::onSetFocus() {
    if (mainForm && IsWindowVisible(mainForm->handle()))
        SetActiveWindow(GetLastActivePopup(mainForm->handle()));
}

void TApplication::showMainForm() {
    if (!mainForm)
        return;
    if (!IsWindowVisible(mainForm->handle()))
        ShowWindow(mainForm->handle(), SW_SHOWNORMAL);
    SetActiveWindow(GetLastActivePopup(mainForm->handle()));
}
