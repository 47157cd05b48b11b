#pragma once

#include "form_layout.h"
#include "surface.h"

#include <windows.h>

#include <functional>

// The window's scroll bars and how far its client area is scrolled. The range reaches as far as
// the window says; the system shows a bar only while the client area is smaller than the range in
// its direction, and scrolling moves the painted controls and the child windows together. What
// the range is, and what must follow a scroll, are the window's.
class ScrollBars {
public:
    explicit ScrollBars(Surface& surface) : surface(surface) {}

    // The range to reach, in the window's pixels; the bars are set up for it at once.
    void setRange(ScrollRange range);
    // Sets the bars up again for the client area's size now.
    void fit();
    // A message of the window's scroll bar (SB_HORZ or SB_VERT) with its code (SB_LINEUP and so
    // on); an arrow moves by line pixels.
    void scroll(int bar, UINT code, int line);

    // Runs after the client area has moved.
    std::function<void()> scrolled;

private:
    void scrollTo(POINT position);

    Surface& surface;
    ScrollRange range;
    bool fitting = false;
};
