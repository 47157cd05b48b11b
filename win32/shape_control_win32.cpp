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

void ShapeControl::setPenColor(COLORREF colour) {
    if (colour == outline)
        return;
    outline = colour;
    invalidate();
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
    const BrushHandle edge(CreateSolidBrush(outline));
    const BrushHandle inside(CreateSolidBrush(fill));
    FillRect(dc, &bounds, edge.get());
    RECT inner = bounds;
    InflateRect(&inner, -1, -1);
    if (!IsRectEmpty(&inner))
        FillRect(dc, &inner, inside.get());
}
