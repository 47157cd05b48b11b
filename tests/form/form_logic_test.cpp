#include "form_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum : Segment { a, b, c, d, e, f, g, h };

// One user action on the page: a press on a segment, a check of a Settings item, a change of
// the Invert box, closing the list, or one of the page's buttons that clear or light every segment.
struct Action {
    enum Kind { Left, Middle, Right, Choose, Invert, Close, Clear, LightAll } kind;
    int arg;
};

Action left(Segment i) {
    return {Action::Left, i};
}
Action middle(Segment i) {
    return {Action::Middle, i};
}
Action right(Segment i) {
    return {Action::Right, i};
}
Action choose(int k) {
    return {Action::Choose, k};
}
Action invert(bool on) {
    return {Action::Invert, on};
}
const Action close{Action::Close, 0};
const Action clear{Action::Clear, 0};
const Action lightAll{Action::LightAll, 0};

void perform(FormLogic& page, const Action& action) {
    switch (action.kind) {
    case Action::Left:
        page.segmentMouseDown(action.arg, PressButton::Left);
        break;
    case Action::Middle:
        page.segmentMouseDown(action.arg, PressButton::Middle);
        break;
    case Action::Right:
        page.segmentMouseDown(action.arg, PressButton::Right);
        break;
    case Action::Choose:
        page.settItemChecked(action.arg);
        break;
    case Action::Invert:
        page.setInvert(action.arg != 0);
        break;
    case Action::Close:
        page.closeSett();
        break;
    case Action::Clear:
        page.clearSegments();
        break;
    case Action::LightAll:
        page.lightSegments();
        break;
    }
}

// The segments drawn lit, as letters: "ae".
std::string shownLit(const FormLogic& page) {
    std::string letters;
    for (Segment i = 0; i < SegmentCount; ++i)
        if (page.segmentShownLit(i))
            letters += static_cast<char>('a' + i);
    return letters;
}

struct Story {
    const char* name;
    std::vector<Action> actions;
    const char* lit;
    const char* readout;
    SegmentMaskTable masks;
    bool settVisible;
    int settItem;
};

constexpr SegmentMaskTable Default = DefaultSegmentMask;

TEST(FormLogic, StoriesEndAsTheWindowEnds) {
    const Story stories[] = {
        {"nothing pressed", {}, "", "0. ,   0x00", Default, false, -1},
        {"left press lights a", {left(a)}, "a", "16. ,   0x10", Default, false, -1},
        {"double click toggles twice", {left(a), left(a)}, "", "0. ,   0x00", Default, false, -1},
        {"middle press acts as left", {middle(b)}, "b", "64. ,   0x40", Default, false, -1},
        {"digit two",
         {left(a), left(b), left(d), left(e), left(g)},
         "abdeg",
         "218. ,   0xDA",
         Default,
         false,
         -1},
        {"digit two inverted",
         {left(a), left(b), left(d), left(e), left(g), invert(true)},
         "abdeg",
         "37. ,   0x25",
         Default,
         false,
         -1},
        {"right press opens the list at the segment's bit",
         {right(b)},
         "",
         "0. ,   0x00",
         Default,
         true,
         6},
        {"right press on another segment moves the check",
         {right(a), right(b)},
         "",
         "0. ,   0x00",
         Default,
         true,
         6},
        {"right double click leaves the list shown",
         {right(h), right(h)},
         "",
         "0. ,   0x00",
         Default,
         true,
         2},
        {"choosing wires the segment, closes the list, does not redraw",
         {left(a), right(a), choose(0)},
         "a",
         "16. ,   0x10",
         {1, 64, 1, 8, 2, 32, 128, 4},
         false,
         0},
        {"a lit segment rewired shares its new bit with c",
         {left(a), right(a), choose(0), left(c)},
         "ac",
         "17. ,   0x11",
         {1, 64, 1, 8, 2, 32, 128, 4},
         false,
         0},
        {"left press with the list shown toggles and hides it",
         {right(b), left(c)},
         "c",
         "1. ,   0x01",
         Default,
         false,
         6},
        {"choosing a bit applies to the segment selected last",
         {right(a), right(b), choose(3)},
         "",
         "0. ,   0x00",
         {16, 8, 1, 8, 2, 32, 128, 4},
         false,
         3},
        {"Invert redraws with the new wiring",
         {left(a), right(a), choose(0), invert(true)},
         "",
         "239. ,   0xEF",
         {1, 64, 1, 8, 2, 32, 128, 4},
         false,
         0},
        {"Invert set to its state redraws nothing",
         {left(a), right(a), choose(0), invert(false)},
         "a",
         "16. ,   0x10",
         {1, 64, 1, 8, 2, 32, 128, 4},
         false,
         0},
        {"a check while the list is hidden does nothing",
         {choose(5)},
         "",
         "0. ,   0x00",
         Default,
         false,
         -1},
        {"closing the list keeps the wiring, the check and the display",
         {left(a), right(b), close},
         "a",
         "16. ,   0x10",
         Default,
         false,
         6},
        {"a check after closing does nothing",
         {right(b), close, choose(0)},
         "",
         "0. ,   0x00",
         Default,
         false,
         6},
        {"clearing darkens every segment and hides the list",
         {left(a), left(b), right(c), clear},
         "",
         "0. ,   0x00",
         Default,
         false,
         0},
        {"lighting all sets every bit of the default wiring",
         {left(a), lightAll},
         "abcdefgh",
         "255. ,   0xFF",
         Default,
         false,
         -1},
        {"lighting all leaves a bit that drives nothing clear",
         {right(a), choose(0), lightAll},
         "abcdefgh",
         "239. ,   0xEF",
         {1, 64, 1, 8, 2, 32, 128, 4},
         false,
         0},
        {"lighting all under Invert shows the complement",
         {invert(true), lightAll},
         "abcdefgh",
         "0. ,   0x00",
         Default,
         false,
         -1},
        {"a press after lighting all toggles one segment off",
         {lightAll, left(g)},
         "abcdefh",
         "127. ,   0x7F",
         Default,
         false,
         -1},
    };
    for (const Story& story : stories) {
        FormLogic page;
        page.formCreate(nullptr, false);
        for (const Action& action : story.actions)
            perform(page, action);
        EXPECT_EQ(shownLit(page), story.lit) << story.name;
        EXPECT_EQ(page.readout(), story.readout) << story.name;
        // The byte that goes to a board is the one the readout shows, redrawn or not.
        EXPECT_EQ(ReadoutText(page.readoutCode()), story.readout) << story.name;
        EXPECT_EQ(page.model().SegmentMask, story.masks) << story.name;
        EXPECT_EQ(page.settVisible(), story.settVisible) << story.name;
        EXPECT_EQ(page.settItem(), story.settItem) << story.name;
    }
}

// Masks with no bit or several bits come only from a hand-edited file; the list then opens with
// no item checked, or keeps its check off, and no mask changes.
TEST(FormLogic, RightPressOnAMaskWithoutOneBitChecksNothing) {
    const SegmentMaskTable masks{0, 3, 1, 8, 2, 32, 128, 4};
    for (const Segment segment : {a, b}) {
        FormLogic page;
        page.formCreate(&masks, false);
        page.segmentMouseDown(c, PressButton::Right);
        page.segmentMouseDown(segment, PressButton::Right);
        EXPECT_TRUE(page.settVisible()) << segment;
        EXPECT_EQ(page.settItem(), -1) << segment;
        EXPECT_EQ(page.model().SegmentMask, masks) << segment;
    }
}

TEST(FormLogic, NewWiringHidesTheListAndRedrawsWithThePortByteKept) {
    const SegmentMaskTable masks{1, 2, 4, 8, 16, 32, 64, 128};
    FormLogic page;
    page.formCreate(nullptr, false);
    page.segmentMouseDown(a, PressButton::Left);
    page.segmentMouseDown(b, PressButton::Right);
    page.setWiring(masks);
    EXPECT_FALSE(page.settVisible());
    EXPECT_EQ(page.model().SegmentMask, masks);
    EXPECT_EQ(shownLit(page), "e");
    EXPECT_EQ(page.readout(), "16. ,   0x10");
}

TEST(FormLogic, CreationReadsWiringAndInvertAndStartsAfresh) {
    const SegmentMaskTable masks{1, 2, 4, 8, 16, 32, 64, 128};
    FormLogic page;
    page.formCreate(nullptr, false);
    page.segmentMouseDown(a, PressButton::Left);
    page.segmentMouseDown(b, PressButton::Right);

    page.formCreate(&masks, true);
    EXPECT_EQ(page.readout(), "255. ,   0xFF");
    EXPECT_TRUE(page.invert());
    EXPECT_EQ(page.model().SegmentMask, masks);
    EXPECT_EQ(page.model().PortByte, 0);
    EXPECT_FALSE(page.settVisible());
    EXPECT_EQ(page.settItem(), -1);
    page.segmentMouseDown(h, PressButton::Left);
    EXPECT_EQ(shownLit(page), "h");
    EXPECT_EQ(page.readout(), "127. ,   0x7F");
}

} // namespace
