// The main window's event handlers and redraw, without a toolkit: every front-end that shows the
// digit (the windows and the browser page) is driven by it. Beside the segment code model it keeps
// what the window's controls keep: the segment colours and the readout, which only the redraw
// changes; the Settings list's visibility and checked item; and the Invert box. Turning a
// toolkit's events into these calls, and drawing what it holds, is left to each front-end;
// reading and writing the settings text to the settings library.
#pragma once

#include "segment_code.h"

#include <array>
#include <cstdint>
#include <string>

enum class PressButton { Left, Middle, Right };

class FormLogic {
public:
    // The window's creation: a new window's state with PortByte 0, then the wiring and Invert when
    // settings were read, then the redraw.
    void formCreate(const SegmentMaskTable* masks, bool invert);

    // A press on segment i: the right button opens the Settings list at the segment's bit, the
    // others toggle the segment and redraw.
    void segmentMouseDown(Segment i, PressButton button);

    // The user checks item k of the Settings list; the item already checked raises nothing.
    void settItemChecked(int k);

    // A change of the Invert box by the user; setting it to the state it has raises nothing.
    void setInvert(bool on);

    // The whole wiring replaced from outside the digit, as the page's wiring editor does: the
    // Settings list, which showed a segment's former bit, is hidden, and the digit is redrawn.
    // PortByte stays, as it does when a bit is chosen in the list.
    void setWiring(const SegmentMaskTable& masks);

    // The page's own ways out of the Settings list, which the window does without: Escape, or a
    // sheet's close button, hides it and changes nothing.
    void closeSett();

    // The page's buttons beside the digit: every segment dark (PortByte 0), or every segment lit
    // (each port bit that drives a segment set). Each acts as a press does: the Settings list is
    // hidden and the digit redrawn.
    void clearSegments();
    void lightSegments();

    bool segmentShownLit(Segment i) const { return shownLit[i]; }
    const std::string& readout() const { return readoutText; }
    // The byte the readout shows: PortByte, complemented under Invert, as of the last redraw.
    std::uint8_t readoutCode() const { return readoutByte; }
    bool invert() const { return invertChecked; }
    bool settVisible() const { return settShown; }
    // The checked item of the Settings list, -1 for none.
    int settItem() const { return settItemIndex; }
    const SegmentModel& model() const { return segments; }

private:
    void UpdateDisplay();
    void SettClick();
    // As the window's group does, a change of the checked item counts as the user's choice.
    void setSettItem(int k);

    SegmentModel segments;
    bool invertChecked = false;
    bool settShown = false;
    int settItemIndex = -1;
    std::array<bool, SegmentCount> shownLit{};
    // The readout's text as designed, which the first redraw replaces before anyone sees it.
    std::string readoutText = "Label1";
    std::uint8_t readoutByte = 0;
};
