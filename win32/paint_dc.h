#pragma once

#include <windows.h>

// The device context of one WM_PAINT.
class PaintDc {
public:
    explicit PaintDc(HWND window) : window(window) { dc = BeginPaint(window, &paint); }
    ~PaintDc() { EndPaint(window, &paint); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC get() const { return dc; }
    const RECT& area() const { return paint.rcPaint; }

private:
    HWND window;
    PAINTSTRUCT paint{};
    HDC dc;
};
