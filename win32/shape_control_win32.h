#pragma once

#include "colour_ref.h"
#include "graphic_control.h"

#include <functional>

// One segment of the digit: a rectangle with an outline one pixel wide around a solid fill, in the
// design's dark look until the window's redraw says otherwise. It takes every press of the left,
// middle or right button on it the moment the button goes down, the second press of a double click
// too, and tells screen readers when its fill changes; what a press does is left to the window.
class ShapeControl : public GraphicControl {
public:
    COLORREF brushColor() const { return fill; }
    // Repaints only when the colour changes.
    void setBrushColor(COLORREF colour);
    COLORREF penColor() const { return outline; }
    // Repaints only when the colour changes.
    void setPenColor(COLORREF colour);

    bool mouseDown(PressButton button, POINT client, bool doubleClick) override;

    // What a press does, with the button that went down.
    std::function<void(PressButton button)> OnMouseDown;

protected:
    void paint(HDC dc, const RECT& bounds) const override;

private:
    COLORREF fill = colourRef(DarkColour);
    COLORREF outline = colourRef(OutlineColour);
};
