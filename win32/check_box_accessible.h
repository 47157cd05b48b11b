#pragma once

#include "child_accessible_object.h"

#include <string>

// Screen readers meet a check box as a check box named by its text, with the state and the
// description it has now; the box's own window tells all but the description.
class CheckBoxAccessible : public ChildAccessibleObject {
public:
    // description lives as long as the box's window, after which no question reaches it.
    CheckBoxAccessible(HWND box, IAccessible* parent, const std::wstring& description);

protected:
    long childCount() const override { return 0; }
    std::wstring name(long) const override;
    std::wstring description(long) const override { return descriptionText; }
    long role(long) const override { return ROLE_SYSTEM_CHECKBUTTON; }
    long state(long) const override;
    std::wstring defaultAction(long) const override;
    bool doDefaultAction(long) override;

private:
    bool checked() const;

    const std::wstring& descriptionText;
};
