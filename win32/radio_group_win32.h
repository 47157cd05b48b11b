#pragma once

#include "accessible_holder.h"
#include "form_layout.h"
#include "handles.h"
#include "window_procedure.h"

#include <string>
#include <vector>

class RadioGroupAccessible;

// A group of radio buttons in one column inside an etched frame with a caption. At most one item
// is checked (ItemIndex, -1 for none), and only that item is a tab stop. When the user checks an
// item, by a click or by moving to it with the arrow keys, the group tells its parent
// (BN_CLICKED with the group's id); the focus alone checks nothing, and a change made by the
// program tells nobody. The group keeps
// its state from the start, but its windows come only when it is realised, at the latest when it
// is first shown, so that a group hidden at start costs the start nothing.
class RadioGroup : public WindowProcedure<RadioGroup> {
public:
    RadioGroup();
    ~RadioGroup();
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;

    // parentObject is what screen readers find above the group. The group starts hidden, with
    // no windows yet.
    void create(HWND parent, int id, const std::wstring& caption,
                const std::vector<std::wstring>& items, IAccessible* parentObject);
    // Makes the group's windows, once.
    void realize();

    int itemIndex() const { return checkedItem; }
    // Any index below -1 stands for -1 and any beyond the last item for the last item.
    void setItemIndex(int index);
    int count() const { return static_cast<int>(captions.size()); }

    bool visible() const { return shown; }
    // Hiding the group while one of its items has the focus leaves the focus with the parent.
    void setVisible(bool visible);

    // A place relative to the parent's client area as scrolled now; the items are laid out anew.
    void setPlace(const RECT& client);
    const RECT& place() const { return bounds; }
    // The items are laid out anew for the font's text height, and they and the caption keep
    // margins and an indent of the layout's scale.
    void setFont(HFONT font, LayoutScale scale);

    // Handles a key meant for one of the items: the arrow keys move between the items and wrap
    // around. Returns whether the key was the group's.
    bool handleKey(const MSG& message);
    // The checked item's window, the one tab stop of the group; null when no item is checked or
    // the group has no windows yet.
    HWND tabStop() const;

    const std::wstring& caption() const { return captionText; }
    std::wstring itemCaption(int k) const;
    // Null until the group is realised.
    HWND itemHandle(int k) const;
    const std::wstring& description() const { return descriptionText; }
    void setDescription(std::wstring description) { descriptionText = std::move(description); }

    // Null until the group is realised.
    AccessibleObject* accessible() const;

private:
    friend class WindowProcedure<RadioGroup>;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onPaint();
    void onCommand(int id, HWND control, UINT code);
    // Each item's messages pass here first, so that the group knows which click is the user's.
    static LRESULT CALLBACK itemProcedure(HWND item, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR self);

    void layoutItems();
    void updateTabStops();
    // The user has checked item k: it becomes the checked item and the parent hears of it.
    void userChecks(int k);
    int itemOf(HWND window) const;

    HWND parentWindow = nullptr;
    IAccessible* parentObject = nullptr;
    int id = 0;
    std::wstring captionText;
    std::wstring descriptionText;
    std::vector<std::wstring> captions;
    std::vector<WindowHandle> items;
    int checkedItem = -1;
    // The item that is taking a click from the user, -1 at other times.
    int clickingItem = -1;
    bool shown = false;
    RECT bounds{};
    HFONT font = nullptr;
    LayoutScale scale;
    AccessibleHolder<RadioGroupAccessible> accessibleObject;
};
