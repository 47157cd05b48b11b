#include "check_box_win32.h"

#include <commctrl.h>

// Screen readers meet the box as a check box named by its text.
class CheckBoxAccessible : public ChildAccessibleObject {
public:
    CheckBoxAccessible(const CheckBox& box, IAccessible* parent)
        : ChildAccessibleObject(box.handle(), parent), box(box) {}

protected:
    long childCount() const override { return 0; }
    std::wstring name(long) const override { return box.caption(); }
    std::wstring description(long) const override { return box.description(); }
    long role(long) const override { return ROLE_SYSTEM_CHECKBUTTON; }
    long state(long) const override {
        long state = STATE_SYSTEM_FOCUSABLE;
        if (box.checked())
            state |= STATE_SYSTEM_CHECKED;
        if (GetFocus() == window())
            state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(window()))
            state |= STATE_SYSTEM_INVISIBLE;
        return state;
    }
    std::wstring defaultAction(long) const override {
        return box.checked() ? L"Uncheck" : L"Check";
    }
    // The click comes from the event loop, as a click of the mouse would.
    bool doDefaultAction(long) override { return PostMessageW(window(), BM_CLICK, 0, 0) != FALSE; }

private:
    const CheckBox& box;
};

CheckBox::CheckBox() = default;
CheckBox::~CheckBox() = default;

void CheckBox::create(HWND parent, int id, const std::wstring& caption, IAccessible* parentObject) {
    text = caption;
    window.reset(CreateWindowExW(0, WC_BUTTONW, caption.c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 0, 0,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr));
    accessibleObject.create(*this, parentObject);
    SetWindowSubclass(window.get(), &CheckBox::subclassProcedure, 0,
                      reinterpret_cast<DWORD_PTR>(this));
}

bool CheckBox::checked() const {
    return SendMessageW(window.get(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::setChecked(bool on) {
    SendMessageW(window.get(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::setPlace(const RECT& client) {
    SetWindowPos(window.get(), nullptr, client.left, client.top, client.right - client.left,
                 client.bottom - client.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CheckBox::setFont(HFONT font) {
    SendMessageW(window.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

AccessibleObject* CheckBox::accessible() const {
    return accessibleObject.get();
}

// The box answers screen readers with its own object; everything else is the system's.
LRESULT CALLBACK CheckBox::subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* box = reinterpret_cast<CheckBox*>(self);
    if (message == WM_GETOBJECT) {
        if (const std::optional<LRESULT> answer =
                box->accessibleObject.answerGetObject(wParam, lParam))
            return *answer;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &CheckBox::subclassProcedure, 0);
        box->accessibleObject.reset();
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
