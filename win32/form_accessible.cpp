#include "form_accessible.h"

#include "check_box_win32.h"
#include "form_design.h"
#include "form_logic.h"
#include "picture_control_win32.h"
#include "radio_group_win32.h"
#include "readout_label_win32.h"
#include "shape_control_win32.h"
#include "wide_text.h"

FormAccessible::FormAccessible(HWND form, const FormLogic& logic, const Controls& controls)
    : AccessibleObject(form), logic(logic), controls(controls) {}

IAccessible* FormAccessible::childObject(long child) const {
    if (child == InvertChild)
        return controls.invert->accessible();
    if (child == SettChild)
        return controls.sett->accessible();
    return nullptr;
}

std::wstring FormAccessible::name(long child) const {
    if (child == CHILDID_SELF)
        return wideText(WindowCaption);
    if (child <= SegmentCount)
        return wideText(SegmentNames[child - 1]);
    switch (child) {
    case ReadoutChild:
        return wideText(ReadoutName);
    case PictureChild:
        return wideText(PictureName);
    case InvertChild:
        return controls.invert->caption();
    default:
        return controls.sett->caption();
    }
}

// The readout's code is its value, and its description too, which screen readers read with the
// name.
std::wstring FormAccessible::value(long child) const {
    return child == ReadoutChild ? controls.readout->text() : std::wstring();
}

std::wstring FormAccessible::description(long child) const {
    switch (child) {
    case ReadoutChild:
        return controls.readout->text();
    case PictureChild:
        return wideText(PictureHint);
    default:
        return {};
    }
}

long FormAccessible::role(long child) const {
    if (child == CHILDID_SELF)
        return ROLE_SYSTEM_CLIENT;
    if (child <= SegmentCount || child == PictureChild)
        return ROLE_SYSTEM_PUSHBUTTON;
    switch (child) {
    case ReadoutChild:
        return ROLE_SYSTEM_STATICTEXT;
    case InvertChild:
        return ROLE_SYSTEM_CHECKBUTTON;
    default:
        return ROLE_SYSTEM_GROUPING;
    }
}

long FormAccessible::state(long child) const {
    if (child == CHILDID_SELF)
        return GetFocus() == window() ? STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE
                                      : STATE_SYSTEM_FOCUSABLE;
    if (child <= SegmentCount)
        return logic.segmentShownLit(child - 1) ? STATE_SYSTEM_CHECKED : 0;
    if (child == ReadoutChild)
        return STATE_SYSTEM_READONLY;
    if (child == SettChild && !controls.sett->visible())
        return STATE_SYSTEM_INVISIBLE;
    return 0;
}

std::wstring FormAccessible::defaultAction(long child) const {
    return child == CHILDID_SELF || child > PictureChild || child == ReadoutChild ? std::wstring()
                                                                                  : L"Press";
}

// A press on a segment acts as a left press, and one on the picture as its click.
bool FormAccessible::doDefaultAction(long child) {
    if (child >= 1 && child <= SegmentCount)
        return PostMessageW(window(), PressSegmentMessage, child - 1, 0) != FALSE;
    if (child == PictureChild)
        return PostMessageW(window(), PressPictureMessage, 0, 0) != FALSE;
    return false;
}

RECT FormAccessible::location(long child) const {
    if (child >= 1 && child <= SegmentCount)
        return controls.segments[child - 1]->clientRect();
    switch (child) {
    case ReadoutChild:
        return controls.readout->clientRect();
    case PictureChild:
        return controls.picture->clientRect();
    case InvertChild:
        return childWindowRect(controls.invert->handle());
    case SettChild:
        return controls.sett->place();
    default:
        return AccessibleObject::location(child);
    }
}

long FormAccessible::childAt(POINT client) const {
    for (long child = 1; child <= childCount(); ++child) {
        if (child == SettChild && !controls.sett->visible())
            continue;
        const RECT rect = location(child);
        if (PtInRect(&rect, client))
            return child;
    }
    return CHILDID_SELF;
}

long FormAccessible::focusedChild() const {
    const HWND focus = GetFocus();
    if (focus == controls.invert->handle())
        return InvertChild;
    if (focus && IsChild(controls.sett->handle(), focus))
        return SettChild;
    return AccessibleObject::focusedChild();
}

RECT FormAccessible::childWindowRect(HWND child) const {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, window(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
