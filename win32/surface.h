#pragma once

#include "form_layout.h"

#include <windows.h>

// The window that graphic controls draw on, and how far its contents are scrolled.
struct Surface {
    HWND window = nullptr;
    POINT scroll{};

    // A place in the window's layout as a rectangle of its client area as scrolled now.
    RECT clientRect(const Place& place) const {
        return {place.left - scroll.x, place.top - scroll.y, place.right() - scroll.x,
                place.bottom() - scroll.y};
    }
};
