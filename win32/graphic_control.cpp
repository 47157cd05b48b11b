#include "graphic_control.h"

RECT Surface::clientRect(const Place& place) const {
    return {place.left - scroll.x, place.top - scroll.y, place.right() - scroll.x,
            place.bottom() - scroll.y};
}

void GraphicControl::setPlace(const Place& place) {
    invalidate();
    bounds = place;
    invalidate();
}

bool GraphicControl::contains(POINT client) const {
    const RECT rect = clientRect();
    return PtInRect(&rect, client) != FALSE;
}

RECT GraphicControl::clientRect() const {
    return surface ? surface->clientRect(bounds) : RECT{};
}

RECT GraphicControl::screenRect() const {
    RECT rect = clientRect();
    if (surface && surface->window)
        MapWindowPoints(surface->window, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void GraphicControl::paintIn(HDC dc, const RECT& area) const {
    const RECT bounds = clientRect();
    RECT common;
    if (IntersectRect(&common, &bounds, &area))
        paint(dc, bounds);
}

void GraphicControl::invalidate() const {
    if (!surface || !surface->window)
        return;
    const RECT rect = clientRect();
    InvalidateRect(surface->window, &rect, FALSE);
}
