#pragma once

#include "colour_ref.h"
#include "graphic_control.h"

// One segment of the digit: a rectangle with the design's outline one pixel wide around a solid
// fill, dark until the window's redraw says otherwise.
class ShapeControl : public GraphicControl {
public:
    COLORREF brushColor() const { return fill; }
    // Repaints only when the colour changes.
    void setBrushColor(COLORREF colour);

protected:
    void paint(HDC dc, const RECT& bounds) const override;

private:
    COLORREF fill = colourRef(DarkColour);
};
