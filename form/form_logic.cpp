#include "form_logic.h"

#include "port_wiring.h"

#include <algorithm>

void FormLogic::formCreate(const SegmentMaskTable* masks, bool invert) {
    *this = FormLogic();
    if (masks) {
        segments.SegmentMask = *masks;
        setInvert(invert);
    }
    UpdateDisplay();
}

// Presetting a different item counts as choosing it, so SettClick may run inside and store the
// same bit again.
void FormLogic::segmentMouseDown(Segment i, PressButton button) {
    if (button == PressButton::Right) {
        SelectSegment(segments, i);
        setSettItem(MaskToBitIndex(segments, i));
        settShown = true;
        return;
    }
    ToggleSegment(segments, i);
    settShown = false;
    UpdateDisplay();
}

void FormLogic::settItemChecked(int k) {
    if (settShown)
        setSettItem(k);
}

void FormLogic::setInvert(bool on) {
    if (on == invertChecked)
        return;
    invertChecked = on;
    UpdateDisplay();
}

void FormLogic::setWiring(const SegmentMaskTable& masks) {
    segments.SegmentMask = masks;
    settShown = false;
    UpdateDisplay();
}

void FormLogic::closeSett() {
    settShown = false;
}

void FormLogic::clearSegments() {
    segments.PortByte = 0;
    settShown = false;
    UpdateDisplay();
}

void FormLogic::lightSegments() {
    constexpr SegmentSet Every = 0xFF;
    segments.PortByte = encodeSegments(segments.SegmentMask, Every, false);
    settShown = false;
    UpdateDisplay();
}

void FormLogic::setSettItem(int k) {
    k = std::clamp(k, -1, PortBitCount - 1);
    if (k == settItemIndex)
        return;
    settItemIndex = k;
    if (k >= 0)
        SettClick();
}

// No redraw: the user still sees what was lit before until the next press or Invert change.
void FormLogic::SettClick() {
    AssignBit(segments, settItemIndex);
    settShown = false;
}

void FormLogic::UpdateDisplay() {
    for (Segment i = 0; i < SegmentCount; ++i)
        shownLit[i] = SegmentLit(segments, i);
    readoutByte = OutputCode(segments, invertChecked);
    readoutText = ReadoutText(readoutByte);
}
