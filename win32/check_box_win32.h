#pragma once

#include "accessible_holder.h"
#include "handles.h"

#include <string>

class CheckBoxAccessible;

// A check box with its text to the right, a child window of the system's own kind. A click or
// Space toggles it and tells the parent (BN_CLICKED); a change made by the program tells the parent
// nothing, and screen readers its new state.
class CheckBox {
public:
    CheckBox();
    ~CheckBox();
    CheckBox(const CheckBox&) = delete;
    CheckBox& operator=(const CheckBox&) = delete;

    // parentObject is what screen readers find above the box.
    void create(HWND parent, int id, const std::wstring& caption, IAccessible* parentObject);
    HWND handle() const { return window.get(); }

    bool checked() const;
    // Setting the state it has changes nothing and tells nobody.
    void setChecked(bool on);

    // A place relative to the parent's client area as scrolled now.
    void setPlace(const RECT& client);
    void setFont(HFONT font);

    const std::wstring& caption() const { return text; }
    const std::wstring& description() const { return descriptionText; }
    void setDescription(std::wstring description) { descriptionText = std::move(description); }

    AccessibleObject* accessible() const;

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR id, DWORD_PTR self);

    WindowHandle window;
    std::wstring text;
    std::wstring descriptionText;
    AccessibleHolder<CheckBoxAccessible> accessibleObject;
};
