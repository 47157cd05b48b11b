#pragma once

#include "accessible_object.h"

// The object of a window that lies inside another window's object, which screen readers find
// above it; it holds a reference to that object for as long as it lives.
class ChildAccessibleObject : public AccessibleObject {
public:
    ChildAccessibleObject(HWND window, IAccessible* parent);

protected:
    ~ChildAccessibleObject() override;

    IDispatch* parentObject() const override;

private:
    IAccessible* parent;
};
