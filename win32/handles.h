// Owners of the system's handles: each one gives its handle back when it goes, so that no path
// through the window, an error's included, leaks a window, a GDI object or a device context. The
// device contexts that are borrowed, not made, have owners of their own: PaintDc, WindowDc, and
// Selection and SavedDcState for what is selected into one.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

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
