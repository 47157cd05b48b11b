#include "picture_control_win32.h"

#include "selection.h"

#include <algorithm>

void PictureControl::setPicture(BitmapHandle bitmap) {
    picture = std::move(bitmap);
    BITMAP info{};
    if (picture && GetObjectW(picture.get(), sizeof info, &info)) {
        size = {info.bmWidth, info.bmHeight};
        const MemoryDc memory(CreateCompatibleDC(nullptr));
        const Selection selected(memory.get(), picture.get());
        transparent = GetPixel(memory.get(), 0, size.cy - 1);
    } else {
        size = {};
    }
    invalidate();
}

// The left button alone clicks; the second press of a double click is taken and starts nothing.
bool PictureControl::mouseDown(PressButton button, POINT client, bool doubleClick) {
    if (button != PressButton::Left || !contains(client))
        return false;
    if (!doubleClick) {
        armed = true;
        SetCapture(window());
    }
    return true;
}

bool PictureControl::leftButtonUp(POINT client) {
    if (!armed)
        return false;
    armed = false;
    ReleaseCapture();
    if (contains(client) && OnClick)
        OnClick();
    return true;
}

void PictureControl::captureLost() {
    armed = false;
}

void PictureControl::paint(HDC dc, const RECT& bounds) const {
    if (!picture)
        return;
    const int width = std::min<int>(size.cx, bounds.right - bounds.left);
    const int height = std::min<int>(size.cy, bounds.bottom - bounds.top);
    const MemoryDc memory(CreateCompatibleDC(dc));
    const Selection selected(memory.get(), picture.get());
    GdiTransparentBlt(dc, bounds.left, bounds.top, width, height, memory.get(), 0, 0, width, height,
                      transparent);
}
