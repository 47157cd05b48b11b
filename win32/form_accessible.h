#pragma once

#include "accessible_object.h"
#include "segments.h"

#include <array>

class CheckBox;
class FormLogic;
class PictureControl;
class RadioGroup;
class ReadoutLabel;
class ShapeControl;

// A screen reader's press on a segment (wParam: the segment) or on the picture reaches the main
// window as one of these messages, through its queue as the mouse's presses do.
inline constexpr UINT PressSegmentMessage = WM_APP + 1;
inline constexpr UINT PressPictureMessage = WM_APP + 2;

// Screen readers meet the main window's client area with the digit's segments as buttons, lit ones
// checked, the readout as static text whose value is the code, the picture as a button that opens
// the help, and the Invert box and the Settings group as objects of their own. It reads everything
// from the window's controls and its form logic, which live as long as its window.
class FormAccessible : public AccessibleObject {
public:
    struct Controls {
        std::array<const ShapeControl*, SegmentCount> segments;
        const ReadoutLabel* readout;
        const PictureControl* picture;
        const CheckBox* invert;
        const RadioGroup* sett;
    };

    FormAccessible(HWND form, const FormLogic& logic, const Controls& controls);

    // The elements after the eight segments, numbered from 1.
    static constexpr long ReadoutChild = SegmentCount + 1;
    static constexpr long PictureChild = SegmentCount + 2;
    static constexpr long InvertChild = SegmentCount + 3;
    static constexpr long SettChild = SegmentCount + 4;

    static long segmentChild(Segment i) { return i + 1; }

protected:
    long childCount() const override { return SettChild; }
    IAccessible* childObject(long child) const override;
    std::wstring name(long child) const override;
    std::wstring value(long child) const override;
    std::wstring description(long child) const override;
    long role(long child) const override;
    long state(long child) const override;
    std::wstring defaultAction(long child) const override;
    bool doDefaultAction(long child) override;
    RECT location(long child) const override;
    long childAt(POINT client) const override;
    long focusedChild() const override;

private:
    RECT childWindowRect(HWND child) const;

    const FormLogic& logic;
    Controls controls;
};
