#include "radio_group_accessible.h"

RadioGroupAccessible::RadioGroupAccessible(HWND group, IAccessible* parent, int firstItemId,
                                           const std::wstring& description)
    : ChildAccessibleObject(group, parent), firstItemId(firstItemId), descriptionText(description) {
}

HWND RadioGroupAccessible::item(long child) const {
    return child >= 1 ? GetDlgItem(window(), firstItemId + static_cast<int>(child) - 1) : nullptr;
}

long RadioGroupAccessible::childCount() const {
    long count = 0;
    while (item(count + 1))
        ++count;
    return count;
}

std::wstring RadioGroupAccessible::name(long child) const {
    return windowText(child == CHILDID_SELF ? window() : item(child));
}

std::wstring RadioGroupAccessible::description(long child) const {
    return child == CHILDID_SELF ? descriptionText : std::wstring();
}

long RadioGroupAccessible::role(long child) const {
    return child == CHILDID_SELF ? ROLE_SYSTEM_GROUPING : ROLE_SYSTEM_RADIOBUTTON;
}

// The group is shown or hidden as a whole, and its items with it.
long RadioGroupAccessible::state(long child) const {
    long state = 0;
    if (!(GetWindowLongW(window(), GWL_STYLE) & WS_VISIBLE))
        state |= STATE_SYSTEM_INVISIBLE;
    if (child == CHILDID_SELF)
        return state;
    state |= STATE_SYSTEM_FOCUSABLE;
    if (SendMessageW(item(child), BM_GETCHECK, 0, 0) == BST_CHECKED)
        state |= STATE_SYSTEM_CHECKED;
    if (GetFocus() == item(child))
        state |= STATE_SYSTEM_FOCUSED;
    return state;
}

std::wstring RadioGroupAccessible::defaultAction(long child) const {
    return child == CHILDID_SELF ? std::wstring() : L"Check";
}

// The click comes from the event loop, as a click of the mouse would.
bool RadioGroupAccessible::doDefaultAction(long child) {
    return child != CHILDID_SELF && PostMessageW(item(child), BM_CLICK, 0, 0) != FALSE;
}

RECT RadioGroupAccessible::location(long child) const {
    if (child == CHILDID_SELF)
        return AccessibleObject::location(child);
    RECT rect{};
    GetWindowRect(item(child), &rect);
    MapWindowPoints(HWND_DESKTOP, window(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

long RadioGroupAccessible::childAt(POINT client) const {
    for (long child = 1; child <= childCount(); ++child) {
        const RECT rect = location(child);
        if (PtInRect(&rect, client))
            return child;
    }
    return CHILDID_SELF;
}

long RadioGroupAccessible::focusedChild() const {
    const HWND focus = GetFocus();
    for (long child = 1; child <= childCount(); ++child)
        if (focus == item(child))
            return child;
    return AccessibleObject::focusedChild();
}
