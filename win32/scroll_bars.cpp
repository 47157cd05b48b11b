#include "scroll_bars.h"

#include <algorithm>
#include <tuple>

void ScrollBars::setRange(ScrollRange newRange) {
    range = newRange;
    fit();
}

// A bar that comes or goes changes the client area, so the ranges are set again until it stays.
void ScrollBars::fit() {
    const HWND window = surface.window;
    if (fitting || !window)
        return;
    fitting = true;
    RECT before{};
    RECT after{};
    GetClientRect(window, &after);
    for (int pass = 0; pass < 3 && (pass == 0 || !EqualRect(&before, &after)); ++pass) {
        before = after;
        for (const auto& [bar, extent, page] : {std::tuple{SB_HORZ, range.width, after.right},
                                                std::tuple{SB_VERT, range.height, after.bottom}}) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE;
            info.nMin = 0;
            info.nMax = extent - 1;
            info.nPage = static_cast<UINT>(std::max<LONG>(page, 0));
            SetScrollInfo(window, bar, &info, TRUE);
        }
        GetClientRect(window, &after);
    }
    fitting = false;
    scrollTo({GetScrollPos(window, SB_HORZ), GetScrollPos(window, SB_VERT)});
}

void ScrollBars::scroll(int bar, UINT code, int line) {
    const HWND window = surface.window;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    int position = info.nPos;
    switch (code) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
    const int clamped = GetScrollPos(window, bar);
    scrollTo(bar == SB_HORZ ? POINT{clamped, surface.scroll.y} : POINT{surface.scroll.x, clamped});
}

void ScrollBars::scrollTo(POINT position) {
    const int dx = surface.scroll.x - position.x;
    const int dy = surface.scroll.y - position.y;
    if (dx == 0 && dy == 0)
        return;
    surface.scroll = position;
    ScrollWindowEx(surface.window, dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE | SW_ERASE | SW_SCROLLCHILDREN);
    if (scrolled)
        scrolled();
}
