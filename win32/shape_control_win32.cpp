#include "shape_control_win32.h"

#include "colour_ref.h"
#include "handles.h"

void ShapeControl::setBrushColor(COLORREF colour) {
    if (colour == fill)
        return;
    fill = colour;
    invalidate();
}

// The outline takes the outermost pixels and the fill the rest, so a dark segment is one solid
// rectangle.
void ShapeControl::paint(HDC dc, const RECT& bounds) const {
    const BrushHandle outline(CreateSolidBrush(colourRef(OutlineColour)));
    const BrushHandle inside(CreateSolidBrush(fill));
    FillRect(dc, &bounds, outline.get());
    RECT inner = bounds;
    InflateRect(&inner, -1, -1);
    if (!IsRectEmpty(&inner))
        FillRect(dc, &inner, inside.get());
}
