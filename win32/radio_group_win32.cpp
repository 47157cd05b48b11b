#include "radio_group_win32.h"

#include "form_layout.h"
#include "paint_dc.h"
#include "radio_group_accessible.h"
#include "saved_dc_state.h"
#include "selection.h"
#include "window_dc.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace {

constexpr int FirstItemId = 1;

} // namespace

RadioGroup::RadioGroup() = default;
// The items go with the group's window.
RadioGroup::~RadioGroup() {
    if (handle())
        DestroyWindow(handle());
}

void RadioGroup::create(HWND parent, int groupId, const std::wstring& caption,
                        const std::vector<std::wstring>& itemCaptions, IAccessible* aboveGroup) {
    parentWindow = parent;
    parentObject = aboveGroup;
    id = groupId;
    captionText = caption;
    captions = itemCaptions;
}

void RadioGroup::realize() {
    if (handle())
        return;
    WNDCLASSEXW windowClass{};
    windowClass.lpszClassName = L"TRadioGroup";
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    registerClass(windowClass);

    createWindow(WS_EX_CONTROLPARENT, L"TRadioGroup", captionText.c_str(),
                 WS_CHILD | WS_CLIPSIBLINGS, bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, parentWindow,
                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    accessibleObject.create(handle(), parentObject, FirstItemId, descriptionText);
    for (std::size_t k = 0; k < captions.size(); ++k) {
        const bool checked = static_cast<int>(k) == checkedItem;
        items.emplace_back(CreateWindowExW(
            0, WC_BUTTONW, captions[k].c_str(),
            WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON | (checked ? WS_TABSTOP : 0), 0, 0, 0, 0,
            handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstItemId + k)),
            GetModuleHandleW(nullptr), nullptr));
        SetWindowSubclass(items.back().get(), &RadioGroup::itemProcedure, 0,
                          reinterpret_cast<DWORD_PTR>(this));
        if (font)
            SendMessageW(items.back().get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (checked)
            Button_SetCheck(items.back().get(), BST_CHECKED);
    }
    layoutItems();
}

void RadioGroup::setItemIndex(int index) {
    index = std::clamp(index, -1, count() - 1);
    if (index == checkedItem)
        return;
    const int previous = checkedItem;
    checkedItem = index;
    for (std::size_t k = 0; k < items.size(); ++k)
        Button_SetCheck(items[k].get(),
                        static_cast<int>(k) == checkedItem ? BST_CHECKED : BST_UNCHECKED);
    updateTabStops();
    if (accessibleObject) {
        if (previous >= 0)
            accessibleObject->notify(EVENT_OBJECT_STATECHANGE, previous + 1);
        if (checkedItem >= 0)
            accessibleObject->notify(EVENT_OBJECT_STATECHANGE, checkedItem + 1);
    }
}

void RadioGroup::setVisible(bool show) {
    if (show == shown)
        return;
    shown = show;
    if (show)
        realize();
    if (!handle())
        return;
    const HWND focus = GetFocus();
    if (!show && focus && IsChild(handle(), focus))
        SetFocus(parentWindow);
    ShowWindow(handle(), show ? SW_SHOWNA : SW_HIDE);
}

void RadioGroup::setPlace(const RECT& client) {
    bounds = client;
    if (!handle())
        return;
    SetWindowPos(handle(), nullptr, client.left, client.top, client.right - client.left,
                 client.bottom - client.top, SWP_NOZORDER | SWP_NOACTIVATE);
    layoutItems();
}

void RadioGroup::setFont(HFONT newFont, LayoutScale newScale) {
    font = newFont;
    scale = newScale;
    if (!handle())
        return;
    for (const WindowHandle& item : items)
        SendMessageW(item.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    layoutItems();
    InvalidateRect(handle(), nullptr, TRUE);
}

bool RadioGroup::handleKey(const MSG& message) {
    const int k = itemOf(message.hwnd);
    if (k < 0 || message.message != WM_KEYDOWN)
        return false;
    int next;
    switch (message.wParam) {
    case VK_RIGHT:
    case VK_DOWN:
        next = (k + 1) % count();
        break;
    case VK_LEFT:
    case VK_UP:
        next = (k + count() - 1) % count();
        break;
    default:
        return false;
    }
    SetFocus(items[next].get());
    userChecks(next);
    return true;
}

HWND RadioGroup::tabStop() const {
    return itemHandle(checkedItem);
}

std::wstring RadioGroup::itemCaption(int k) const {
    return k >= 0 && k < count() ? captions[k] : std::wstring();
}

HWND RadioGroup::itemHandle(int k) const {
    return k >= 0 && k < static_cast<int>(items.size()) ? items[k].get() : nullptr;
}

AccessibleObject* RadioGroup::accessible() const {
    return accessibleObject.get();
}

LRESULT RadioGroup::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_COMMAND:
        onCommand(GET_WM_COMMAND_ID(wParam, lParam), GET_WM_COMMAND_HWND(wParam, lParam),
                  GET_WM_COMMAND_CMD(wParam, lParam));
        return 0;
    case WM_GETOBJECT:
        if (const std::optional<LRESULT> answer = accessibleObject.answerGetObject(wParam, lParam))
            return *answer;
        return defaultProcedure(message, wParam, lParam);
    case WM_DESTROY:
        accessibleObject.reset();
        return 0;
    default:
        return defaultProcedure(message, wParam, lParam);
    }
}

// The frame's top edge runs through the middle of the caption's line, and the caption is set
// into it as far as the layout says.
void RadioGroup::onPaint() {
    const PaintDc paint(handle());
    const HDC dc = paint.get();
    RECT client;
    GetClientRect(handle(), &client);
    const Selection selected(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE captionSize{};
    GetTextExtentPoint32W(dc, captionText.c_str(), static_cast<int>(captionText.size()),
                          &captionSize);
    RECT frame = client;
    frame.top += metrics.tmHeight / 2 - 1;
    const int indent = groupCaptionIndent(scale);
    const RECT caption{indent, 0, indent + captionSize.cx, metrics.tmHeight};
    {
        const SavedDcState saved(dc);
        ExcludeClipRect(dc, caption.left, caption.top, caption.right, caption.bottom);
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TextOutW(dc, caption.left, caption.top, captionText.c_str(),
             static_cast<int>(captionText.size()));
}

// A click on an item that is not checked checks it; a click on the checked one does nothing.
// Windows' radio button also reports a click when it takes the focus unchecked outside a mouse
// press, as when the window is activated again with the focus on such an item: that is no choice
// of the user's, so only a click that the item reports while it takes the user's release of the
// mouse button or of Space, or a screen reader's click, counts. The arrow keys choose by
// themselves (handleKey).
void RadioGroup::onCommand(int, HWND control, UINT code) {
    const int k = itemOf(control);
    if (k >= 0 && code == BN_CLICKED && k == clickingItem)
        userChecks(k);
}

LRESULT CALLBACK RadioGroup::itemProcedure(HWND item, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
    auto* group = reinterpret_cast<RadioGroup*>(self);
    switch (message) {
    case WM_LBUTTONUP:
    case WM_KEYUP:
    case BM_CLICK: {
        const int outer = group->clickingItem;
        group->clickingItem = group->itemOf(item);
        const LRESULT result = DefSubclassProc(item, message, wParam, lParam);
        group->clickingItem = outer;
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(item, &RadioGroup::itemProcedure, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(item, message, wParam, lParam);
}

void RadioGroup::layoutItems() {
    if (!handle())
        return;
    RECT client{};
    GetClientRect(handle(), &client);
    int textHeight = 0;
    {
        const WindowDc dc(handle());
        const Selection selected(dc.get(), font ? font : GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        textHeight = metrics.tmHeight;
    }
    for (int k = 0; k < count(); ++k) {
        const Place place =
            radioItemPlace(k, count(), 1, client.right, client.bottom, textHeight, scale);
        SetWindowPos(items[k].get(), nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void RadioGroup::updateTabStops() {
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const HWND item = items[k].get();
        const LONG style = GetWindowLongW(item, GWL_STYLE);
        SetWindowLongW(item, GWL_STYLE,
                       k == checkedItem ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

void RadioGroup::userChecks(int k) {
    if (k == checkedItem)
        return;
    setItemIndex(k);
    SendMessageW(GetParent(handle()), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(handle()));
}

int RadioGroup::itemOf(HWND window) const {
    for (int k = 0; k < static_cast<int>(items.size()); ++k)
        if (items[k].get() == window)
            return k;
    return -1;
}
