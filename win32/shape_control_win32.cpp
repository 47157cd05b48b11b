#include "shape_control_win32.h"

#include "handles.h"

// The fill shows whether the segment is lit, which screen readers hear as its state.
void ShapeControl::setBrushColor(COLORREF colour) {
    if (colour == fill)
        return;
    fill = colour;
    invalidate();
    notify(EVENT_OBJECT_STATECHANGE);
}

bool ShapeControl::mouseDown(PressButton button, POINT client, bool) {
    if (!contains(client))
        return false;
    if (OnMouseDown)
        OnMouseDown(button);
    return true;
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
