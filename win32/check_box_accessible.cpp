#include "check_box_accessible.h"

CheckBoxAccessible::CheckBoxAccessible(HWND box, IAccessible* parent,
                                       const std::wstring& description)
    : ChildAccessibleObject(box, parent), descriptionText(description) {}

std::wstring CheckBoxAccessible::name(long) const {
    return windowText(window());
}

long CheckBoxAccessible::state(long) const {
    long state = STATE_SYSTEM_FOCUSABLE;
    if (checked())
        state |= STATE_SYSTEM_CHECKED;
    if (GetFocus() == window())
        state |= STATE_SYSTEM_FOCUSED;
    if (!IsWindowVisible(window()))
        state |= STATE_SYSTEM_INVISIBLE;
    return state;
}

std::wstring CheckBoxAccessible::defaultAction(long) const {
    return checked() ? L"Uncheck" : L"Check";
}

// The click comes from the event loop, as a click of the mouse would.
bool CheckBoxAccessible::doDefaultAction(long) {
    return PostMessageW(window(), BM_CLICK, 0, 0) != FALSE;
}

bool CheckBoxAccessible::checked() const {
    return SendMessageW(window(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
