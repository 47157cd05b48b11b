#include "readout_label_win32.h"

#include "saved_dc_state.h"

bool ReadoutLabel::setText(const std::wstring& text) {
    if (text == content)
        return false;
    content = text;
    invalidate();
    notify(EVENT_OBJECT_VALUECHANGE);
    notify(EVENT_OBJECT_DESCRIPTIONCHANGE);
    notify(EVENT_OBJECT_LIVEREGIONCHANGED);
    return true;
}

void ReadoutLabel::setFont(FontHandle newFont) {
    font = std::move(newFont);
    invalidate();
}

// The line's top lies (height - text height) / 2 rows below the label's top, the remainder
// dropped; a tab would be expanded and an ampersand would underline the next character.
void ReadoutLabel::paint(HDC dc, const RECT& bounds) const {
    FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
    const SavedDcState saved(dc);
    IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (font)
        SelectObject(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT line = bounds;
    line.top += (bounds.bottom - bounds.top - metrics.tmHeight) / 2;
    line.bottom = line.top + metrics.tmHeight;
    DrawTextW(dc, content.c_str(), static_cast<int>(content.size()), &line,
              DT_CENTER | DT_TOP | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP);
}
