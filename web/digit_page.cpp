#include "digit_page.h"

#include <algorithm>

void DigitPage::formCreate(const SegmentMaskTable* masks, bool invert) {
    *this = DigitPage();
    if (masks) {
        segments.SegmentMask = *masks;
        setInvert(invert);
    }
    UpdateDisplay();
}

// Presetting a different item counts as choosing it, so SettClick may run inside and store the
// same bit again.
void DigitPage::segmentMouseDown(Segment i, PressButton button) {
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

void DigitPage::settItemChecked(int k) {
    if (settShown)
        setSettItem(k);
}

void DigitPage::setInvert(bool on) {
    if (on == invertChecked)
        return;
    invertChecked = on;
    UpdateDisplay();
}

void DigitPage::setWiring(const SegmentMaskTable& masks) {
    segments.SegmentMask = masks;
    settShown = false;
    UpdateDisplay();
}

void DigitPage::setSettItem(int k) {
    k = std::clamp(k, -1, 7);
    if (k == settItemIndex)
        return;
    settItemIndex = k;
    if (k >= 0)
        SettClick();
}

// No redraw: the user still sees what was lit before until the next press or Invert change.
void DigitPage::SettClick() {
    AssignBit(segments, settItemIndex);
    settShown = false;
}

void DigitPage::UpdateDisplay() {
    for (Segment i = 0; i < SegmentCount; ++i)
        shownLit[i] = SegmentLit(segments, i);
    readoutText = ReadoutText(OutputCode(segments, invertChecked));
}
