// The one main window: the digit's eight segments, the readout, the Invert box, the picture and
// the Settings group. It passes the system's messages on to its controls, turns their events into
// the form logic's and shows on the controls what the logic then holds; the rules themselves are
// the logic's (form_logic.h), the places the layout rule's (form_layout.h), the texts the
// design's (form_design.h), and the settings file and the board the application's.
#pragma once

#include "accessible_holder.h"
#include "check_box_win32.h"
#include "form_layout.h"
#include "form_logic.h"
#include "handles.h"
#include "picture_control_win32.h"
#include "radio_group_win32.h"
#include "readout_label_win32.h"
#include "scroll_bars.h"
#include "segment_look.h"
#include "shape_control_win32.h"
#include "surface.h"
#include "window_procedure.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class FormAccessible;

class TForm1 : public WindowProcedure<TForm1> {
public:
    // How the window reaches its settings file and a board, and tells the program that it is done.
    struct Connections {
        // Fills the wiring and Invert from the settings file; false when no file could be read,
        // which leaves both as they were. Asked once, while the window is created.
        std::function<bool(SegmentMaskTable& masks, bool& invert)> loadSettings;
        // Writes the wiring and Invert, at each close.
        std::function<void(const SegmentMaskTable& masks, bool invert)> saveSettings;
        // The readout shows byte: after the first redraw, and after every handler. It returns at
        // once.
        std::function<void(std::uint8_t byte)> readoutShown;
        // The window was closed: the program ends.
        std::function<void()> closed;
        // The system's session ends, or Restart Manager closes the program for an installer:
        // the program stops at once.
        std::function<void()> sessionEnded;
        // Whether the system's high contrast is on; asked at start and again whenever the
        // system's settings or colours change. Off when not given.
        std::function<bool()> highContrast;
        // The caption of the help box.
        std::wstring applicationTitle;
    };

    // Builds the window hidden, owned by owner, then runs FormCreate; an error that escapes
    // FormCreate is shown in the error box, and the window is built all the same.
    TForm1(HWND owner, Connections connections);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    ShapeControl SA;
    ShapeControl SG;
    ShapeControl SD;
    ShapeControl SB;
    ShapeControl SF;
    ShapeControl SE;
    ShapeControl SC;
    ShapeControl SH;
    ReadoutLabel Label1;
    CheckBox CheckBox9;
    RadioGroup Sett;
    PictureControl Image1;

    void SAMouseDown(PressButton button);
    void FormCreate();
    void SBMouseDown(PressButton button);
    void SCMouseDown(PressButton button);
    void SDMouseDown(PressButton button);
    void SEMouseDown(PressButton button);
    void SFMouseDown(PressButton button);
    void SGMouseDown(PressButton button);
    void SHMouseDown(PressButton button);
    void FormClose();
    void SettClick();
    void CheckBox9Click();
    void Image1Click();

    // The shape of segment i, in the order a..h.
    ShapeControl& segmentShape(Segment i);
    const ShapeControl& segmentShape(Segment i) const;
    const FormLogic& logic() const { return formLogic; }
    // The window's client area as it is scrolled now.
    POINT scrollPosition() const { return surface.scroll; }
    int dpi() const { return layoutDpi; }

    // Handles the keys that move the focus between the controls: Tab, Shift+Tab and, inside the
    // Settings group, the arrow keys, each of which also shows the focus rectangle from then on.
    // The message loop asks this before dispatching a message; returns whether the message was
    // the window's.
    bool preTranslateMessage(const MSG& message);

    AccessibleObject* accessible() const;

private:
    friend class WindowProcedure<TForm1>;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onPaint();
    void onMouseDown(PressButton button, POINT client, bool doubleClick);
    void onLeftButtonUp(POINT client);
    void onCommand(int id);
    LRESULT onSysCommand(WPARAM command, LPARAM lParam);
    void onActivate(UINT state, bool minimized);
    void onEndSession(bool closeApp);
    // Asks the system again whether high contrast is on, and for its colours.
    void readContrast();
    void onSystemChange(UINT message, WPARAM wParam, LPARAM lParam);
    void onDpiChanged(int dpi, const RECT& suggested);

    void createControls();
    void buildHidden();
    // Places every control, makes the fonts, the tooltip's too, and sets the scroll range for a
    // screen resolution.
    void applyLayout(int dpi);
    // Brings every control up to what the form logic holds.
    void showLogic();
    void segmentMouseDown(Segment i, PressButton button);
    void placeTooltip();
    // The window's controls that Tab reaches now, in tab order.
    std::vector<HWND> tabStops() const;

    Connections connections;
    FormLogic formLogic;
    Surface surface;
    ScrollBars scrollBars{surface};
    int layoutDpi = DesignDpi;
    LayoutScale scale;
    FontHandle windowFont;
    FontHandle tooltipFont;
    WindowHandle tooltip;
    // The control that had the focus when the window was last active; null for the window itself.
    HWND focusedControl = nullptr;
    bool sessionEnded = false;
    // The system's colours while high contrast is on.
    std::optional<ContrastColours> highContrast;
    AccessibleHolder<FormAccessible> accessibleObject;
};

// The program-wide window, set as soon as its construction begins.
extern TForm1* Form1;
