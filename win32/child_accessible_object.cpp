#include "child_accessible_object.h"

ChildAccessibleObject::ChildAccessibleObject(HWND window, IAccessible* parent)
    : AccessibleObject(window), parent(parent) {
    if (parent)
        parent->AddRef();
}

ChildAccessibleObject::~ChildAccessibleObject() {
    if (parent)
        parent->Release();
}

IDispatch* ChildAccessibleObject::parentObject() const {
    IDispatch* object = nullptr;
    if (parent)
        parent->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&object));
    return object;
}
