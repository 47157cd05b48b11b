// The Windows floor for start-up time and memory: the smallest Win32 program that shows a window
// of the main window's outer size and place, with a plain title of the same length, and one line
// of text in a static label, built as segmentor.exe is built.
#include <windows.h>

namespace {

LRESULT CALLBACK floorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = floorProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Floorview";
    RegisterClassExW(&windowClass);
    const HWND window = CreateWindowExW(0, L"Floorview", L"Floorview", WS_OVERLAPPEDWINDOW, 124,
                                        142, 339, 343, nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"0. ,   0x00", WS_CHILD | WS_VISIBLE | SS_CENTER, 10, 255, 131,
                    36, window, nullptr, instance, nullptr);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
