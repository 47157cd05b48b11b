// The program's own window classes. Each class registers once; its window keeps the object in its
// user data from the first message on, and the one window procedure hands every message to the
// object's handleMessage, which only dispatches to small handlers. An error that escapes a
// handler is shown in the error box and the message counts as handled.
#pragma once

#include "error_box.h"

#include <windows.h>

// The program's icon MAINICON in the size of the system metrics given (SM_CXICON and SM_CYICON,
// or the small ones); the system shares it, so it is never destroyed.
inline HICON programIcon(int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_SHARED));
}

template <typename Window> class WindowProcedure {
public:
    HWND handle() const { return hwnd; }

protected:
    // Registers the class on first use; the class's other settings come from base.
    static void registerClass(WNDCLASSEXW base) {
        static const ATOM atom = [&base] {
            base.cbSize = sizeof base;
            base.lpfnWndProc = &WindowProcedure::procedure;
            if (!base.hInstance)
                base.hInstance = GetModuleHandleW(nullptr);
            return RegisterClassExW(&base);
        }();
        (void)atom;
    }

    // Creates the window for this object; handle() is set from the first message on.
    HWND createWindow(DWORD exStyle, const wchar_t* className, const wchar_t* caption, DWORD style,
                      int left, int top, int width, int height, HWND parent, HMENU menuOrId) {
        return CreateWindowExW(exStyle, className, caption, style, left, top, width, height, parent,
                               menuOrId, GetModuleHandleW(nullptr), static_cast<Window*>(this));
    }

    LRESULT defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) const {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_NCCREATE) {
            self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->hwnd = window;
        }
        if (!self)
            return DefWindowProcW(window, message, wParam, lParam);
        LRESULT result = 0;
        runShowingErrors([&] { result = self->handleMessage(message, wParam, lParam); });
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            self->hwnd = nullptr;
        }
        return result;
    }

    HWND hwnd = nullptr;
};
