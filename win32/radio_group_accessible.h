#pragma once

#include "child_accessible_object.h"

#include <string>

// Screen readers meet a radio group as a grouping named by its caption, and its items, numbered
// from 1, as radio buttons named by their captions. The group's window and its items' windows
// tell everything but the description.
class RadioGroupAccessible : public ChildAccessibleObject {
public:
    // The items are the group's child windows with the ids firstItemId on; description lives as
    // long as the group's window, after which no question reaches it.
    RadioGroupAccessible(HWND group, IAccessible* parent, int firstItemId,
                         const std::wstring& description);

protected:
    long childCount() const override;
    std::wstring name(long child) const override;
    std::wstring description(long child) const override;
    long role(long child) const override;
    long state(long child) const override;
    std::wstring defaultAction(long child) const override;
    bool doDefaultAction(long child) override;
    RECT location(long child) const override;
    long childAt(POINT client) const override;
    long focusedChild() const override;

private:
    // The window of element child, 1 for the first item; null for none.
    HWND item(long child) const;

    int firstItemId;
    const std::wstring& descriptionText;
};
