#pragma once

#include "graphic_control.h"
#include "handles.h"

#include <functional>

// The picture: a bitmap drawn at its own size from the control's top-left corner, cut to the
// control, with every pixel of the bitmap's bottom-left colour left out so that the window shows
// through. It paints no background of its own. Its click is a left press on its rectangle and the
// release there, the mouse captured in between; the second press of a double click starts none.
class PictureControl : public GraphicControl {
public:
    // Takes the bitmap over.
    void setPicture(BitmapHandle bitmap);

    bool mouseDown(PressButton button, POINT client, bool doubleClick) override;
    bool leftButtonUp(POINT client) override;
    void captureLost() override;

    // What a click does.
    std::function<void()> OnClick;

protected:
    void paint(HDC dc, const RECT& bounds) const override;

private:
    BitmapHandle picture;
    SIZE size{};
    COLORREF transparent = RGB(0, 0, 0);
    // A left press on the picture waits for its release.
    bool armed = false;
};
