#pragma once

#include "graphic_control.h"
#include "handles.h"

// The picture: a bitmap drawn at its own size from the control's top-left corner, cut to the
// control, with every pixel of the bitmap's bottom-left colour left out so that the window shows
// through. It paints no background of its own.
class PictureControl : public GraphicControl {
public:
    // Takes the bitmap over.
    void setPicture(BitmapHandle bitmap);

protected:
    void paint(HDC dc, const RECT& bounds) const override;

private:
    BitmapHandle picture;
    SIZE size{};
    COLORREF transparent = RGB(0, 0, 0);
};
