#include "picture_control.h"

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
