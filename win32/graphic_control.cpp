#include "graphic_control.h"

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
    if (window())
        MapWindowPoints(window(), HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void GraphicControl::paintIn(HDC dc, const RECT& area) const {
    const RECT bounds = clientRect();
    RECT common;
    if (IntersectRect(&common, &bounds, &area))
        paint(dc, bounds);
}

bool GraphicControl::mouseDown(PressButton, POINT, bool) {
    return false;
}

bool GraphicControl::leftButtonUp(POINT) {
    return false;
}

void GraphicControl::captureLost() {}

void GraphicControl::invalidate() const {
    if (!window())
        return;
    const RECT rect = clientRect();
    InvalidateRect(window(), &rect, FALSE);
}

void GraphicControl::notify(DWORD event) const {
    if (window() && accessibleChild > 0)
        NotifyWinEvent(event, window(), OBJID_CLIENT, accessibleChild);
}
