#pragma once

#include "graphic_control.h"
#include "handles.h"

#include <string>

// The readout: a fixed-size opaque label in the window's background colour, its one line of text
// centred both ways and cut off at the label's edges, never wrapped. Screen readers hear each
// change of its text, which is also its value and description.
class ReadoutLabel : public GraphicControl {
public:
    const std::wstring& text() const { return content; }
    // Repaints only when the text changes; returns whether it did.
    bool setText(const std::wstring& text);
    // The label takes the font over.
    void setFont(FontHandle font);

protected:
    void paint(HDC dc, const RECT& bounds) const override;

private:
    std::wstring content;
    FontHandle font;
};
