#pragma once

#include "graphic_control.h"

// One segment of the digit: a rectangle with a solid black outline one pixel wide around a solid
// fill, black until the window's redraw says otherwise.
class ShapeControl : public GraphicControl {
public:
    COLORREF brushColor() const { return fill; }
    // Repaints only when the colour changes.
    void setBrushColor(COLORREF colour);

protected:
    void paint(HDC dc, const RECT& bounds) const override;

private:
    COLORREF fill = RGB(0, 0, 0);
};
