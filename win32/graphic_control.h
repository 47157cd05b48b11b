// A control without a window of its own, drawn on its window's surface: the digit's segments, the
// readout and the picture. Each paints itself, tells whether a point lies on it, takes the mouse
// presses that land on it and tells screen readers of its own changes; the window places it,
// scrolls it, passes the mouse on and decides what a press on it means.
#pragma once

#include "form_layout.h"
#include "form_logic.h"
#include "surface.h"

#include <windows.h>

class GraphicControl {
public:
    GraphicControl() = default;
    GraphicControl(const GraphicControl&) = delete;
    GraphicControl& operator=(const GraphicControl&) = delete;
    virtual ~GraphicControl() = default;

    void attach(const Surface& surface) { this->surface = &surface; }
    void setPlace(const Place& place);
    const Place& place() const { return bounds; }

    // The element that screen readers know the control as, in its window's object; none at first.
    void setAccessibleChild(long child) { accessibleChild = child; }

    // Whether a point of the client area, as scrolled now, lies on the control.
    bool contains(POINT client) const;
    // The control's rectangle on the client area as scrolled now.
    RECT clientRect() const;
    // The control's rectangle on the screen, for screen readers.
    RECT screenRect() const;

    // Draws the control when any of it lies in the area to be painted.
    void paintIn(HDC dc, const RECT& area) const;

    // The mouse as the window passes it on, at a point of the client area as scrolled now: a
    // button going down (doubleClick for the second press of a double click), the left button
    // coming up, and the end of a capture the control took. The first two return whether the
    // control took the message; by default it takes none.
    virtual bool mouseDown(PressButton button, POINT client, bool doubleClick);
    virtual bool leftButtonUp(POINT client);
    virtual void captureLost();

protected:
    // Marks the control's rectangle for painting when the window next paints.
    void invalidate() const;
    // Tells screen readers that something changed about the control (EVENT_OBJECT_...).
    void notify(DWORD event) const;
    // The window the control is drawn on; null until it is attached to one.
    HWND window() const { return surface ? surface->window : nullptr; }
    // Draws the whole control into its client rectangle.
    virtual void paint(HDC dc, const RECT& bounds) const = 0;

private:
    const Surface* surface = nullptr;
    Place bounds;
    long accessibleChild = 0;
};
