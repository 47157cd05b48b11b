// Owners of the system's handles: each one gives its handle back when it goes, so that no path
// through the window, an error's included, leaks a window, a GDI object or a device context.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace handles {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct WindowDeleter {
    void operator()(HWND window) const {
        // A child window goes with its parent, which may have gone first.
        if (IsWindow(window))
            DestroyWindow(window);
    }
};
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

} // namespace handles

using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, handles::GdiObjectDeleter>;
using BrushHandle = std::unique_ptr<std::remove_pointer_t<HBRUSH>, handles::GdiObjectDeleter>;
using PenHandle = std::unique_ptr<std::remove_pointer_t<HPEN>, handles::GdiObjectDeleter>;
using BitmapHandle = std::unique_ptr<std::remove_pointer_t<HBITMAP>, handles::GdiObjectDeleter>;
using WindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, handles::WindowDeleter>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, handles::MemoryDcDeleter>;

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

// A window's device context outside painting, for measuring text.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window(window), dc(GetDC(window)) {}
    ~WindowDc() { ReleaseDC(window, dc); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc; }

private:
    HWND window;
    HDC dc;
};

// An object selected into a device context for as long as this lives.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc(dc), previous(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc, previous); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc;
    HGDIOBJ previous;
};

// A device context's state, clipping included, restored when this goes.
class SavedDcState {
public:
    explicit SavedDcState(HDC dc) : dc(dc), state(SaveDC(dc)) {}
    ~SavedDcState() { RestoreDC(dc, state); }
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;

private:
    HDC dc;
    int state;
};
