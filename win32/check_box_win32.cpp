#include "check_box_win32.h"

#include "check_box_accessible.h"

#include <commctrl.h>

CheckBox::CheckBox() = default;
CheckBox::~CheckBox() = default;

void CheckBox::create(HWND parent, int id, const std::wstring& caption, IAccessible* parentObject) {
    text = caption;
    window.reset(CreateWindowExW(0, WC_BUTTONW, caption.c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 0, 0,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr));
    accessibleObject.create(window.get(), parentObject, descriptionText);
    SetWindowSubclass(window.get(), &CheckBox::subclassProcedure, 0,
                      reinterpret_cast<DWORD_PTR>(this));
}

bool CheckBox::checked() const {
    return SendMessageW(window.get(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::setChecked(bool on) {
    if (on == checked())
        return;
    SendMessageW(window.get(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    if (accessibleObject)
        accessibleObject->notify(EVENT_OBJECT_STATECHANGE, CHILDID_SELF);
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
