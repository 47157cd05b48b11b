#pragma once

#include "accessible_object.h"

#include <optional>
#include <utility>

// Creates objects of a class derived from AccessibleObject and holds one reference.
template <typename Object> class AccessibleHolder {
public:
    AccessibleHolder() = default;
    AccessibleHolder(const AccessibleHolder&) = delete;
    AccessibleHolder& operator=(const AccessibleHolder&) = delete;
    ~AccessibleHolder() { reset(); }

    template <typename... Arguments> void create(Arguments&&... arguments) {
        reset();
        object = new Object(std::forward<Arguments>(arguments)...);
    }
    void reset() {
        if (object) {
            object->disconnect();
            object->Release();
            object = nullptr;
        }
    }
    Object* get() const { return object; }
    Object* operator->() const { return object; }

    // The answer to WM_GETOBJECT for the window's client area, while an object is held; any other
    // request is the system's to answer.
    std::optional<LRESULT> answerGetObject(WPARAM flags, LPARAM objectId) const {
        if (static_cast<LONG>(objectId) != OBJID_CLIENT || !object)
            return std::nullopt;
        return object->answerGetObject(flags);
    }
    explicit operator bool() const { return object != nullptr; }

private:
    Object* object = nullptr;
};
