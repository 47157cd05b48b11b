#include "error_box.h"
#include "form1_win32.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

void PrintTo(const Place& place, std::ostream* out) {
    *out << "(" << place.left << ", " << place.top << ") " << place.width << " x " << place.height;
}

namespace {

enum : Segment { a, b, c, d, e, f, g, h };

// The middle of a segment or another spot, in client coordinates at 96 pixels per inch.
POINT middleOf(const DesignRect& place) {
    return {place.left + place.width / 2, place.top + place.height / 2};
}

// One message the system sends the window for the mouse.
struct MouseMessage {
    UINT message;
    POINT at;
    WPARAM wParam = 0;
};

MouseMessage pressOn(UINT message, Segment i) {
    return {message, middleOf(SegmentPlaces[i])};
}

// What the window shows: the segments drawn red, as letters ("ag"), and the readout.
std::string litSegments(const TForm1& form) {
    std::string letters;
    for (Segment i = 0; i < SegmentCount; ++i)
        if (form.segmentShape(i).brushColor() == RGB(255, 0, 0))
            letters += static_cast<char>('a' + i);
    return letters;
}

std::string readout(const TForm1& form) {
    const std::wstring& text = form.Label1.text();
    return std::string(text.begin(), text.end());
}

class Form1Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
    }

    void SetUp() override {
        setErrorBoxCaption(L"Port");
        setErrorBoxShower([this](const std::wstring& caption, const std::wstring& text) {
            boxes.push_back(caption + L": " + text);
        });
    }

    void TearDown() override {
        form.reset();
        setErrorBoxShower({});
    }

    // The window as the program builds it, reading the given wiring, or none when masks is null.
    void open(const SegmentMaskTable* masks = nullptr, bool invert = false) {
        TForm1::Connections connections;
        if (masks) {
            const SegmentMaskTable read = *masks;
            connections.loadSettings = [read, invert](SegmentMaskTable& into, bool& invertInto) {
                into = read;
                invertInto = invert;
                return true;
            };
        }
        connections.saveSettings = [this](const SegmentMaskTable& masks, bool invert) {
            saved.push_back({masks, invert});
        };
        connections.closed = [this] { ++closed; };
        connections.applicationTitle = L"Port";
        openWith(std::move(connections));
    }

    void openWith(TForm1::Connections connections) {
        form = std::make_unique<TForm1>(nullptr, std::move(connections));
        ShowWindow(form->handle(), SW_SHOWNORMAL);
        SetForegroundWindow(form->handle());
        pump();
    }

    void send(const MouseMessage& mouse) {
        SendMessageW(form->handle(), mouse.message, mouse.wParam,
                     MAKELPARAM(mouse.at.x, mouse.at.y));
    }

    // A key as the message loop meets it: the window's keys first, then the control's own.
    void key(WPARAM virtualKey, bool shift = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        const MSG message{GetFocus(), WM_KEYDOWN, virtualKey, 0, 0, {}};
        if (!form->preTranslateMessage(message)) {
            SendMessageW(message.hwnd, WM_KEYDOWN, virtualKey, 0);
            SendMessageW(message.hwnd, WM_KEYUP, virtualKey, 0xC0000001);
        }
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        pump();
    }

    static void pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    std::unique_ptr<TForm1> form;
    std::vector<std::wstring> boxes;
    struct Saved {
        SegmentMaskTable masks;
        bool invert;
    };
    std::vector<Saved> saved;
    int closed = 0;
};

struct PressStory {
    const char* name;
    std::vector<MouseMessage> messages;
    const char* lit;
    const char* readout;
    bool settShown;
    int settItem;
};

// What the window makes of the mouse's messages: each press acts as the button goes down, the
// second press of a double click included; other buttons and the wheel do nothing.
TEST_F(Form1Test, PressesActAsTheButtonGoesDown) {
    const POINT gapBetweenFAndA{47, 25};
    const PressStory stories[] = {
        {"left press lights a", {pressOn(WM_LBUTTONDOWN, a)}, "a", "16. ,   0x10", false, -1},
        {"double click toggles twice",
         {pressOn(WM_LBUTTONDOWN, a), pressOn(WM_LBUTTONUP, a), pressOn(WM_LBUTTONDBLCLK, a),
          pressOn(WM_LBUTTONUP, a)},
         "",
         "0. ,   0x00",
         false,
         -1},
        {"triple click toggles three times",
         {pressOn(WM_LBUTTONDOWN, b), pressOn(WM_LBUTTONDBLCLK, b), pressOn(WM_LBUTTONDOWN, b)},
         "b",
         "64. ,   0x40",
         false,
         -1},
        {"middle press acts as a left one",
         {pressOn(WM_MBUTTONDOWN, d)},
         "d",
         "8. ,   0x08",
         false,
         -1},
        {"middle double click toggles twice",
         {pressOn(WM_MBUTTONDOWN, d), pressOn(WM_MBUTTONDBLCLK, d)},
         "",
         "0. ,   0x00",
         false,
         -1},
        {"release elsewhere still counts",
         {pressOn(WM_LBUTTONDOWN, h), {WM_LBUTTONUP, {5, 5}}},
         "h",
         "4. ,   0x04",
         false,
         -1},
        {"side button does nothing",
         {{WM_XBUTTONDOWN, middleOf(SegmentPlaces[a]), MAKEWPARAM(0, XBUTTON1)}},
         "",
         "0. ,   0x00",
         false,
         -1},
        {"wheel does nothing",
         {{WM_MOUSEWHEEL, middleOf(SegmentPlaces[a]), MAKEWPARAM(0, WHEEL_DELTA)}},
         "",
         "0. ,   0x00",
         false,
         -1},
        {"gap between segments does nothing",
         {{WM_LBUTTONDOWN, gapBetweenFAndA}},
         "",
         "0. ,   0x00",
         false,
         -1},
        {"readout does nothing",
         {{WM_LBUTTONDOWN, middleOf(Label1Place)}},
         "",
         "0. ,   0x00",
         false,
         -1},
        {"right press opens the group at a's bit",
         {pressOn(WM_RBUTTONDOWN, a)},
         "",
         "0. ,   0x00",
         true,
         4},
        {"right double click keeps it open",
         {pressOn(WM_RBUTTONDOWN, a), pressOn(WM_RBUTTONDBLCLK, a)},
         "",
         "0. ,   0x00",
         true,
         4},
        {"right press on b moves the check to Q6",
         {pressOn(WM_RBUTTONDOWN, a), pressOn(WM_RBUTTONDOWN, b)},
         "",
         "0. ,   0x00",
         true,
         6},
        {"left press hides the group",
         {pressOn(WM_RBUTTONDOWN, b), pressOn(WM_LBUTTONDOWN, c)},
         "c",
         "1. ,   0x01",
         false,
         6},
    };
    for (const PressStory& story : stories) {
        open();
        for (const MouseMessage& message : story.messages)
            send(message);
        pump();
        EXPECT_EQ(litSegments(*form), story.lit) << story.name;
        EXPECT_EQ(readout(*form), story.readout) << story.name;
        EXPECT_EQ(form->Sett.visible(), story.settShown) << story.name;
        EXPECT_EQ(form->Sett.itemIndex(), story.settItem) << story.name;
    }
    EXPECT_TRUE(boxes.empty());
}

// Only the checked item of the group is a tab stop; from the window itself either way leads to
// the Invert box; the arrow keys wrap around and check the item they reach.
TEST_F(Form1Test, KeysMoveBetweenTheControls) {
    open();
    EXPECT_EQ(GetFocus(), form->CheckBox9.handle()) << "the Invert box has the focus at first";
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->CheckBox9.handle()) << "Tab stays while the group is hidden";

    send(pressOn(WM_RBUTTONDOWN, c));
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->Sett.itemHandle(0)) << "Tab enters the group at c's Q0";
    key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), form->CheckBox9.handle()) << "Shift+Tab goes back";
    key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), form->Sett.itemHandle(0)) << "and round";

    key(VK_UP);
    EXPECT_EQ(form->logic().model().SegmentMask[c], 128) << "Up from Q0 wraps to Q7";
    EXPECT_FALSE(form->Sett.visible()) << "choosing a bit hides the group";
    EXPECT_EQ(GetFocus(), form->handle()) << "the focus is the window's own";
    key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), form->CheckBox9.handle()) << "Shift+Tab from the window itself";

    send(pressOn(WM_RBUTTONDOWN, g));
    key(VK_TAB);
    key(VK_DOWN);
    EXPECT_EQ(form->logic().model().SegmentMask[g], 1) << "Down from Q7 wraps to Q0";

    key(VK_TAB);
    key(VK_SPACE);
    EXPECT_EQ(readout(*form), "255. ,   0xFF") << "Space on the Invert box switches Invert on";
    EXPECT_TRUE(boxes.empty());
}

// The changes of the focus cues that the windows of this thread are asked for, as WM_CHANGEUISTATE
// parameters, while a recorder is alive.
class UiStateRecorder {
public:
    UiStateRecorder() {
        changes.clear();
        hook = SetWindowsHookExW(WH_CALLWNDPROC, &UiStateRecorder::record, nullptr,
                                 GetCurrentThreadId());
    }
    ~UiStateRecorder() { UnhookWindowsHookEx(hook); }
    UiStateRecorder(const UiStateRecorder&) = delete;
    UiStateRecorder& operator=(const UiStateRecorder&) = delete;

    static bool asked(HWND window, WORD action, WORD flags) {
        return std::find(changes.begin(), changes.end(),
                         Change{window, MAKEWPARAM(action, flags)}) != changes.end();
    }

private:
    using Change = std::pair<HWND, WPARAM>;
    static LRESULT CALLBACK record(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message->message == WM_CHANGEUISTATE)
            changes.push_back({message->hwnd, message->wParam});
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline std::vector<Change> changes;
    HHOOK hook = nullptr;
};

// The window starts with the focus cues as the last input wants them, as a dialog does; Tab and
// the arrow keys show them from then on, and the mouse or Space do not.
TEST_F(Form1Test, TabAndTheArrowKeysShowTheFocusRectangle) {
    const struct {
        const char* name;
        std::function<void()> act;
        bool shows;
    } rows[] = {
        {"Tab", [&] { key(VK_TAB); }, true},
        {"Shift+Tab", [&] { key(VK_TAB, true); }, true},
        {"Down on the Invert box", [&] { key(VK_DOWN); }, true},
        {"Up in the Settings group",
         [&] {
             send(pressOn(WM_RBUTTONDOWN, a));
             SetFocus(form->Sett.itemHandle(4));
             key(VK_UP);
         },
         true},
        {"Space on the Invert box", [&] { key(VK_SPACE); }, false},
        {"a press on a segment", [&] { send(pressOn(WM_LBUTTONDOWN, a)); }, false},
    };
    for (const auto& row : rows) {
        {
            const UiStateRecorder opening;
            open();
            EXPECT_TRUE(UiStateRecorder::asked(form->handle(), UIS_INITIALIZE,
                                               UISF_HIDEFOCUS | UISF_HIDEACCEL))
                << row.name << ": the window starts as the last input wants";
        }
        const UiStateRecorder recorder;
        row.act();
        EXPECT_EQ(UiStateRecorder::asked(form->handle(), UIS_CLEAR, UISF_HIDEFOCUS), row.shows)
            << row.name;
    }
}

// A segment that a hand-edited file gives no bit or several leaves the group with no item
// checked, and so with no tab stop.
TEST_F(Form1Test, AGroupWithNoItemCheckedHasNoTabStop) {
    const SegmentMaskTable masks{0, 64, 1, 8, 2, 32, 128, 3};
    open(&masks);
    send(pressOn(WM_RBUTTONDOWN, h));
    EXPECT_TRUE(form->Sett.visible());
    EXPECT_EQ(form->Sett.itemIndex(), -1);
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->CheckBox9.handle());
    EXPECT_EQ(form->logic().model().SegmentMask[h], 3) << "nothing was chosen";
}

// Windows' radio button reports a click when it takes the focus unchecked outside a mouse press;
// Wine's does not, so the items are given that habit here.
LRESULT CALLBACK clickOnFocus(HWND item, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    const LRESULT result = DefSubclassProc(item, message, wParam, lParam);
    if (message == WM_SETFOCUS && SendMessageW(item, BM_GETCHECK, 0, 0) != BST_CHECKED &&
        GetKeyState(VK_LBUTTON) >= 0)
        SendMessageW(GetParent(item), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(item), BN_CLICKED),
                     reinterpret_cast<LPARAM>(item));
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(item, &clickOnFocus, 0);
    return result;
}

// With the group open for a at Q4, only the user's choice assigns a bit: a click or Space on an
// item, or an arrow key; the focus coming to an unchecked item, however it comes, assigns nothing.
TEST_F(Form1Test, OnlyTheUsersChoiceAssignsABit) {
    const auto itemMessage = [this](int k, UINT message, POINT at) {
        SendMessageW(form->Sett.itemHandle(k), message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                     MAKELPARAM(at.x, at.y));
    };
    // A press on Q2 released off it leaves Q2 focused and unchecked.
    const auto pressQ2AndDragOff = [&] {
        itemMessage(2, WM_LBUTTONDOWN, {5, 5});
        itemMessage(2, WM_LBUTTONUP, {-20, -20});
    };
    const struct {
        const char* name;
        std::function<void()> act;
        int maskOfA;
        bool settShown;
    } rows[] = {
        {"the program focuses Q2", [&] { SetFocus(form->Sett.itemHandle(2)); }, 16, true},
        {"a press dragged off Q2", pressQ2AndDragOff, 16, true},
        {"the window activated again with Q2 focused",
         [&] {
             pressQ2AndDragOff();
             SendMessageW(form->handle(), WM_ACTIVATE, WA_INACTIVE, 0);
             SetFocus(form->handle());
             SendMessageW(form->handle(), WM_ACTIVATE, WA_ACTIVE, 0);
             EXPECT_EQ(GetFocus(), form->Sett.itemHandle(2)) << "the focus came back to Q2";
         },
         16, true},
        {"a click on Q2",
         [&] {
             itemMessage(2, WM_LBUTTONDOWN, {5, 5});
             itemMessage(2, WM_LBUTTONUP, {5, 5});
         },
         4, false},
        {"Space on Q2 once a press was dragged off it",
         [&] {
             pressQ2AndDragOff();
             key(VK_SPACE);
         },
         4, false},
        {"Down from Q4",
         [&] {
             key(VK_TAB);
             key(VK_DOWN);
         },
         32, false},
        {"Up from Q4",
         [&] {
             key(VK_TAB);
             key(VK_UP);
         },
         8, false},
    };
    for (const auto& row : rows) {
        open();
        send(pressOn(WM_RBUTTONDOWN, a));
        for (int k = 0; k < form->Sett.count(); ++k)
            SetWindowSubclass(form->Sett.itemHandle(k), &clickOnFocus, 0, 0);
        row.act();
        pump();
        EXPECT_EQ(form->logic().model().SegmentMask[a], row.maskOfA) << row.name;
        EXPECT_EQ(form->Sett.visible(), row.settShown) << row.name;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Form1Test, ClosingSavesTheWiringAndInvertAndEndsTheProgram) {
    const SegmentMaskTable masks{16, 16, 1, 8, 2, 32, 128, 4};
    open(&masks, true);
    EXPECT_EQ(readout(*form), "255. ,   0xFF");
    EXPECT_EQ(SendMessageW(form->CheckBox9.handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    send(pressOn(WM_RBUTTONDOWN, c));
    form->Sett.setItemIndex(5);
    SendMessageW(form->handle(), WM_COMMAND, MAKEWPARAM(110, BN_CLICKED),
                 reinterpret_cast<LPARAM>(form->Sett.handle()));
    // The Close item of the window menu, which Alt+F4 and the close box also send.
    SendMessageW(form->handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].masks, (SegmentMaskTable{16, 16, 32, 8, 2, 32, 128, 4}));
    EXPECT_TRUE(saved[0].invert);
    EXPECT_EQ(closed, 1);
}

TEST_F(Form1Test, TheEndOfTheSessionAgreesAndSavesNothing) {
    bool ended = false;
    TForm1::Connections connections;
    connections.saveSettings = [this](const SegmentMaskTable& masks, bool invert) {
        saved.push_back({masks, invert});
    };
    connections.sessionEnded = [&ended] { ended = true; };
    openWith(std::move(connections));
    EXPECT_EQ(SendMessageW(form->handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_FALSE(ended) << "only asked";
    SendMessageW(form->handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(saved.empty());
}

// Restart Manager closes the program for an installer with ENDSESSION_CLOSEAPP: a close, which
// saves; a log-off or shut-down saves nothing. The program ends once, however often it is told.
TEST_F(Form1Test, RestartManagersCloseSavesAsACloseDoes) {
    const struct {
        const char* name;
        LPARAM reason;
        bool saves;
    } rows[] = {
        {"log-off", ENDSESSION_LOGOFF, false},
        {"shut-down", 0, false},
        {"Restart Manager's close", ENDSESSION_CLOSEAPP, true},
        {"Restart Manager's forced close", ENDSESSION_CLOSEAPP | ENDSESSION_CRITICAL, true},
    };
    for (const auto& row : rows) {
        int ended = 0;
        saved.clear();
        TForm1::Connections connections;
        connections.saveSettings = [this](const SegmentMaskTable& masks, bool invert) {
            saved.push_back({masks, invert});
        };
        connections.sessionEnded = [&ended] { ++ended; };
        openWith(std::move(connections));
        send(pressOn(WM_RBUTTONDOWN, a));
        form->Sett.setItemIndex(0);
        SendMessageW(form->handle(), WM_COMMAND, MAKEWPARAM(110, BN_CLICKED),
                     reinterpret_cast<LPARAM>(form->Sett.handle()));

        EXPECT_EQ(SendMessageW(form->handle(), WM_QUERYENDSESSION, 0, row.reason), TRUE)
            << row.name;
        SendMessageW(form->handle(), WM_ENDSESSION, FALSE, row.reason);
        EXPECT_EQ(ended, 0) << row.name << ": an end called off ends nothing";
        EXPECT_TRUE(saved.empty()) << row.name << ": an end called off saves nothing";
        SendMessageW(form->handle(), WM_ENDSESSION, TRUE, row.reason);
        SendMessageW(form->handle(), WM_ENDSESSION, TRUE, row.reason);
        EXPECT_EQ(ended, 1) << row.name;
        ASSERT_EQ(saved.size(), row.saves ? 1u : 0u) << row.name;
        if (row.saves) {
            EXPECT_EQ(saved[0].masks, (SegmentMaskTable{1, 64, 1, 8, 2, 32, 128, 4})) << row.name;
        }
    }
}

// The character height of the font a window draws its text with.
int fontHeight(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

// The height of the text "0" in the font a window draws with.
int textHeightOf(HWND window) {
    const HDC dc = GetDC(window);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, L"0", 1, &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size.cy;
}

// The window's tooltip, which the window owns.
HWND tooltipOf(HWND form) {
    struct Search {
        HWND owner;
        HWND found = nullptr;
    } search{form};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) == TOOLTIPS_CLASSW &&
                GetWindow(window, GW_OWNER) == search->owner)
                search->found = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Where the Settings group's caption begins, as drawn: the first pixel from the left of the
// frame's top edge, which runs through the middle of the caption's line, that is not the edge's.
int drawnCaptionIndent(HWND group, HFONT font) {
    UpdateWindow(group);
    const HDC dc = GetDC(group);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int edgeRow = metrics.tmHeight / 2 - 1;
    const COLORREF edge = GetPixel(dc, 1, edgeRow);
    int x = 1;
    while (x < 100 && GetPixel(dc, x, edgeRow) == edge)
        ++x;
    SelectObject(dc, old);
    ReleaseDC(group, dc);
    return x;
}

// A place of the window's layout as the rectangle of a child window within the client area.
Place childPlace(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Dragged to a screen of 144 pixels per inch and back, the window takes the rectangle that the
// system suggests each time, and lays every control out, with its fonts, the tooltip's included,
// and the Settings group's indents, for the new resolution; back at 96 it is as it was.
TEST_F(Form1Test, AMoveToAnotherScreenTakesTheSuggestedRectangleAndLaysOutAnew) {
    open();
    send(pressOn(WM_RBUTTONDOWN, a));
    pump();
    RECT start{};
    GetWindowRect(form->handle(), &start);
    const struct {
        const char* name;
        int dpi;
        RECT suggested;
    } moves[] = {
        {"to 144 dpi",
         144,
         {start.left + 40, start.top + 30, start.left + 40 + 509, start.top + 30 + 515}},
        {"back to 96 dpi", 96, start},
    };
    for (const auto& move : moves) {
        RECT suggested = move.suggested;
        SendMessageW(form->handle(), WM_DPICHANGED, MAKEWPARAM(move.dpi, move.dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        pump();
        RECT frame{};
        GetWindowRect(form->handle(), &frame);
        EXPECT_TRUE(EqualRect(&frame, &move.suggested))
            << move.name << ": the frame is " << frame.left << "," << frame.top << " "
            << frame.right - frame.left << " x " << frame.bottom - frame.top;
        EXPECT_EQ(form->dpi(), move.dpi) << move.name;

        const FormLayout layout = formLayout(move.dpi, textHeightOf(form->CheckBox9.handle()));
        if (move.dpi != DesignDpi) {
            EXPECT_NE(layout.scale, LayoutScale{})
                << move.name << ": the font grew, and the layout";
        }
        EXPECT_EQ(fontHeight(form->CheckBox9.handle()), -layout.windowFontPixels) << move.name;
        for (Segment i = 0; i < SegmentCount; ++i)
            EXPECT_EQ(form->segmentShape(i).place(), layout.segments[i]) << move.name << " " << i;
        EXPECT_EQ(form->Label1.place(), layout.label1) << move.name;
        EXPECT_EQ(form->Image1.place(), layout.image1) << move.name;
        EXPECT_EQ(childPlace(form->CheckBox9.handle()), layout.checkBox9) << move.name;
        EXPECT_EQ(childPlace(form->Sett.handle()), layout.sett) << move.name;
        EXPECT_EQ(childPlace(form->Sett.itemHandle(0)).left, scaled(8, layout.scale)) << move.name;
        EXPECT_EQ(drawnCaptionIndent(form->Sett.handle(),
                                     reinterpret_cast<HFONT>(
                                         SendMessageW(form->CheckBox9.handle(), WM_GETFONT, 0, 0))),
                  layout.settCaptionIndent)
            << move.name;

        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, move.dpi);
        EXPECT_EQ(fontHeight(tooltipOf(form->handle())), metrics.lfStatusFont.lfHeight)
            << move.name;
    }
    for (Segment i = 0; i < SegmentCount; ++i) {
        const DesignRect& design = SegmentPlaces[i];
        EXPECT_EQ(form->segmentShape(i).place(),
                  (Place{design.left, design.top, design.width, design.height}))
            << "back at 96 dpi, segment " << i << " is where it was designed";
    }
}

// The colour drawn at a point of a window's client area.
COLORREF pixel(HWND window, POINT at) {
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(window, dc);
    return colour;
}

// In high contrast the segments take the system's colours, whatever they are now: a lit one the
// selection's inside the text's colour, a dark one the window's; otherwise the design's, even
// where the system's colours are a high-contrast scheme's.
TEST_F(Form1Test, HighContrastDrawsTheSegmentsInTheSystemsColours) {
    constexpr COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255), red = RGB(255, 0, 0),
                       cyan = RGB(26, 235, 255), purple = RGB(55, 0, 110);
    const int elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT};
    COLORREF designed[std::size(elements)];
    for (std::size_t k = 0; k < std::size(elements); ++k)
        designed[k] = GetSysColor(elements[k]);
    const COLORREF blackScheme[] = {black, white, cyan};
    const COLORREF whiteScheme[] = {white, black, purple};
    SetSysColors(static_cast<int>(std::size(elements)), elements, blackScheme);

    bool contrast = true;
    TForm1::Connections connections;
    connections.highContrast = [&contrast] { return contrast; };
    openWith(std::move(connections));
    send(pressOn(WM_LBUTTONDOWN, a));
    const auto check = [this](const char* when, COLORREF litFill, COLORREF darkFill,
                              COLORREF outline) {
        const ShapeControl& lit = form->segmentShape(a);
        const ShapeControl& dark = form->segmentShape(b);
        EXPECT_EQ(lit.brushColor(), litFill) << when;
        EXPECT_EQ(lit.penColor(), outline) << when;
        EXPECT_EQ(dark.brushColor(), darkFill) << when;
        EXPECT_EQ(dark.penColor(), outline) << when;
        EXPECT_EQ(pixel(form->handle(), middleOf(SegmentPlaces[a])), litFill) << when;
        EXPECT_EQ(pixel(form->handle(), {lit.place().left, lit.place().top}), outline) << when;
        EXPECT_EQ(pixel(form->handle(), middleOf(SegmentPlaces[b])), darkFill) << when;
        EXPECT_EQ(pixel(form->handle(), {dark.place().left, dark.place().top}), outline) << when;
    };
    check("opened in a black scheme", cyan, black, white);

    SetSysColors(static_cast<int>(std::size(elements)), elements, whiteScheme);
    pump();
    check("once the colours change to a white scheme", purple, white, black);

    contrast = false;
    SendMessageW(form->handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    pump();
    check("once high contrast is off", red, black, black);

    SetSysColors(static_cast<int>(std::size(elements)), elements, designed);
    EXPECT_TRUE(boxes.empty());
}

struct ErrorRow {
    const char* name;
    const char* message;
    const wchar_t* box;
};

const ErrorRow ErrorRows[] = {
    {"a message gets a full stop", "Диск недоступен", L"Port: Диск недоступен."},
    {"one that ends in one keeps it", "Disk lost.", L"Port: Disk lost."},
    {"an empty one stays empty", "", L"Port: "},
};

// An error that escapes the creation handler is shown, the rest of the handler is skipped, and
// the window is built all the same, still showing its design.
TEST_F(Form1Test, AnErrorInTheCreationHandlerIsShownAndTheWindowOpens) {
    for (const ErrorRow& row : ErrorRows) {
        boxes.clear();
        TForm1::Connections connections;
        const std::string message = row.message;
        connections.loadSettings = [message](SegmentMaskTable&, bool&) -> bool {
            throw std::runtime_error(message);
        };
        openWith(std::move(connections));
        ASSERT_EQ(boxes.size(), 1u) << row.name;
        EXPECT_EQ(boxes[0], row.box) << row.name;
        EXPECT_TRUE(IsWindow(form->handle())) << row.name;
        EXPECT_EQ(readout(*form), "Label1") << row.name;
        send(pressOn(WM_LBUTTONDOWN, a));
        EXPECT_EQ(litSegments(*form), "a") << row.name << ": the window works on";
    }
}

// An error that escapes the close handler is shown, and the window stays open.
TEST_F(Form1Test, AnErrorInTheCloseHandlerIsShownAndTheWindowStays) {
    TForm1::Connections connections;
    connections.saveSettings = [](const SegmentMaskTable&, bool) {
        throw std::runtime_error("Cannot write");
    };
    connections.closed = [this] { ++closed; };
    openWith(std::move(connections));
    SendMessageW(form->handle(), WM_CLOSE, 0, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"Port: Cannot write.");
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(IsWindowVisible(form->handle()));
}

} // namespace
