// A control without a window of its own, drawn on its window's surface: the digit's segments, the
// readout and the picture. Each paints itself and tells whether a point lies on it; the window
// places it, scrolls it, and decides what a press on it does.
#pragma once

#include "form_layout.h"

#include <windows.h>

// The window that graphic controls draw on, and how far its contents are scrolled.
struct Surface {
    HWND window = nullptr;
    POINT scroll{};

    // A place in the window's layout as a rectangle of its client area as scrolled now.
    RECT clientRect(const Place& place) const;
};

class GraphicControl {
public:
    GraphicControl() = default;
    GraphicControl(const GraphicControl&) = delete;
    GraphicControl& operator=(const GraphicControl&) = delete;
    virtual ~GraphicControl() = default;

    void attach(const Surface& surface) { this->surface = &surface; }
    void setPlace(const Place& place);
    const Place& place() const { return bounds; }

    // Whether a point of the client area, as scrolled now, lies on the control.
    bool contains(POINT client) const;
    // The control's rectangle on the client area as scrolled now.
    RECT clientRect() const;
    // The control's rectangle on the screen, for screen readers.
    RECT screenRect() const;

    // Draws the control when any of it lies in the area to be painted.
    void paintIn(HDC dc, const RECT& area) const;

protected:
    // Marks the control's rectangle for painting when the window next paints.
    void invalidate() const;
    // Draws the whole control into its client rectangle.
    virtual void paint(HDC dc, const RECT& bounds) const = 0;

private:
    const Surface* surface = nullptr;
    Place bounds;
};
