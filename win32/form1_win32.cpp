#include "form1_win32.h"

#include "colour_ref.h"
#include "form_accessible.h"
#include "form_design.h"
#include "paint_dc.h"
#include "selection.h"
#include "wide_text.h"
#include "window_dc.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <initializer_list>

TForm1* Form1 = nullptr;

namespace {

constexpr int CheckBox9Id = 109;
constexpr int SettId = 110;
// Builds what the first view does not show, once the window has been painted.
constexpr UINT BuildHiddenMessage = WM_APP + 3;
// How far one click on a scroll bar's arrow moves, at 96 pixels per inch.
constexpr int ScrollLine = 8;

FontHandle makeFont(int pixels, const wchar_t* face, int weight, BYTE charset) {
    LOGFONTW font{};
    font.lfHeight = -pixels;
    font.lfWeight = weight;
    font.lfCharSet = charset;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return FontHandle(CreateFontIndirectW(&font));
}

// The font the system gives tooltips on a screen of dpi pixels per inch.
FontHandle tooltipFontFor(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                    static_cast<UINT>(dpi)))
        return nullptr;
    return FontHandle(CreateFontIndirectW(&metrics.lfStatusFont));
}

// The height of the text "0" in a font, as the layout's scaling measures it.
int textHeight(HWND window, HFONT font) {
    const WindowDc dc(window);
    const Selection selected(dc.get(), font);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), L"0", 1, &size);
    return size.cy;
}

} // namespace

TForm1::TForm1(HWND owner, Connections links) : connections(std::move(links)) {
    Form1 = this;
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpszClassName = L"TForm1";
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = programIcon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = programIcon(SM_CXSMICON, SM_CYSMICON);
    registerClass(windowClass);

    createWindow(0, L"TForm1", wideText(WindowCaption).c_str(),
                 WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, OuterLeft, OuterTop, OuterWidth,
                 OuterHeight, owner, nullptr);
    surface.window = handle();
    scrollBars.scrolled = [this] { placeTooltip(); };
    createControls();
    // As a dialog does, the window starts with the focus rectangle and the access keys shown
    // when the user started it by keyboard, and hidden when by mouse.
    SendMessageW(handle(), WM_CHANGEUISTATE,
                 MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    applyLayout(static_cast<int>(GetDpiForWindow(handle())));
    focusedControl = CheckBox9.handle();
    readContrast();
    // The controls show the design until the creation handler has drawn the first time.
    showLogic();
    runShowingErrors([this] { FormCreate(); });
    // The program paints the window before its message loop starts, so this comes afterwards.
    PostMessageW(handle(), BuildHiddenMessage, 0, 0);
}

TForm1::~TForm1() {
    accessibleObject.reset();
    if (handle())
        DestroyWindow(handle());
    if (Form1 == this)
        Form1 = nullptr;
}

// Each control is told the element screen readers know it as, and what its events call.
void TForm1::createControls() {
    constexpr std::array<void (TForm1::*)(PressButton), SegmentCount> pressHandlers{
        &TForm1::SAMouseDown, &TForm1::SBMouseDown, &TForm1::SCMouseDown, &TForm1::SDMouseDown,
        &TForm1::SEMouseDown, &TForm1::SFMouseDown, &TForm1::SGMouseDown, &TForm1::SHMouseDown};
    FormAccessible::Controls controls{{}, &Label1, &Image1, &CheckBox9, &Sett};
    for (Segment i = 0; i < SegmentCount; ++i) {
        ShapeControl& shape = segmentShape(i);
        shape.attach(surface);
        shape.setAccessibleChild(FormAccessible::segmentChild(i));
        shape.OnMouseDown = [this, handler = pressHandlers[i]](PressButton button) {
            (this->*handler)(button);
        };
        controls.segments[i] = &shape;
    }
    accessibleObject.create(handle(), formLogic, controls);
    Label1.attach(surface);
    Label1.setAccessibleChild(FormAccessible::ReadoutChild);
    Image1.attach(surface);
    Image1.setAccessibleChild(FormAccessible::PictureChild);
    Image1.setPicture(BitmapHandle(static_cast<HBITMAP>(LoadImageW(
        GetModuleHandleW(nullptr), L"PICTURE", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))));
    Image1.OnClick = [this] { Image1Click(); };

    CheckBox9.create(handle(), CheckBox9Id, wideText(InvertCaption), accessibleObject.get());
    CheckBox9.setDescription(wideText(InvertDescription));
    std::vector<std::wstring> items;
    for (const char* caption : SettItemCaptions)
        items.push_back(wideText(caption));
    Sett.create(handle(), SettId, wideText(SettCaption), items, accessibleObject.get());
    Sett.setDescription(wideText(SettDescription));
}

// The hidden Settings group and the picture's tooltip, which nobody sees at first, are built once
// the window is on the screen, so that it appears sooner.
void TForm1::buildHidden() {
    Sett.realize();
    if (tooltip)
        return;
    tooltip.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    std::wstring hint = wideText(PictureHint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = handle();
    tool.uId = 1;
    tool.lpszText = hint.data();
    SendMessageW(tooltip.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip.get(), TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(500, 0));
    SendMessageW(tooltip.get(), TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(2500, 0));
    if (tooltipFont)
        SendMessageW(tooltip.get(), WM_SETFONT, reinterpret_cast<WPARAM>(tooltipFont.get()), FALSE);
    placeTooltip();
}

// The window font grows with the screen's resolution, and when its text height then differs
// from the design's every control grows with it. Each font is made anew for the resolution, and
// an old one goes only once no control draws with it any longer.
void TForm1::applyLayout(int dpi) {
    layoutDpi = dpi > 0 ? dpi : DesignDpi;
    FontHandle font =
        makeFont(windowFontPixels(layoutDpi), L"MS Sans Serif", FW_NORMAL, DEFAULT_CHARSET);
    const FormLayout layout = formLayout(layoutDpi, textHeight(handle(), font.get()));
    scale = layout.scale;

    for (Segment i = 0; i < SegmentCount; ++i)
        segmentShape(i).setPlace(layout.segments[i]);
    Label1.setPlace(layout.label1);
    Label1.setFont(makeFont(layout.readoutFontPixels, L"System", FW_BOLD, RUSSIAN_CHARSET));
    Image1.setPlace(layout.image1);
    CheckBox9.setFont(font.get());
    CheckBox9.setPlace(surface.clientRect(layout.checkBox9));
    Sett.setFont(font.get(), layout.scale);
    Sett.setPlace(surface.clientRect(layout.sett));
    windowFont = std::move(font);

    FontHandle hintFont = tooltipFontFor(layoutDpi);
    if (tooltip)
        SendMessageW(tooltip.get(), WM_SETFONT, reinterpret_cast<WPARAM>(hintFont.get()), TRUE);
    tooltipFont = std::move(hintFont);
    placeTooltip();
    scrollBars.setRange(scrollRange(Sett.visible(), scale));
}

void TForm1::placeTooltip() {
    if (!tooltip)
        return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = handle();
    tool.uId = 1;
    tool.rect = Image1.clientRect();
    SendMessageW(tooltip.get(), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

ShapeControl& TForm1::segmentShape(Segment i) {
    const std::array<ShapeControl*, SegmentCount> shapes{&SA, &SB, &SC, &SD, &SE, &SF, &SG, &SH};
    return *shapes.at(i);
}

const ShapeControl& TForm1::segmentShape(Segment i) const {
    return const_cast<TForm1*>(this)->segmentShape(i);
}

AccessibleObject* TForm1::accessible() const {
    return accessibleObject.get();
}

void TForm1::FormCreate() {
    SegmentMaskTable masks = DefaultSegmentMask;
    bool invert = false;
    const bool loaded = connections.loadSettings && connections.loadSettings(masks, invert);
    formLogic.formCreate(loaded ? &masks : nullptr, invert);
    showLogic();
}

void TForm1::FormClose() {
    if (connections.saveSettings)
        connections.saveSettings(formLogic.model().SegmentMask, formLogic.invert());
}

void TForm1::SAMouseDown(PressButton button) {
    segmentMouseDown(0, button);
}
void TForm1::SBMouseDown(PressButton button) {
    segmentMouseDown(1, button);
}
void TForm1::SCMouseDown(PressButton button) {
    segmentMouseDown(2, button);
}
void TForm1::SDMouseDown(PressButton button) {
    segmentMouseDown(3, button);
}
void TForm1::SEMouseDown(PressButton button) {
    segmentMouseDown(4, button);
}
void TForm1::SFMouseDown(PressButton button) {
    segmentMouseDown(5, button);
}
void TForm1::SGMouseDown(PressButton button) {
    segmentMouseDown(6, button);
}
void TForm1::SHMouseDown(PressButton button) {
    segmentMouseDown(7, button);
}

void TForm1::segmentMouseDown(Segment i, PressButton button) {
    formLogic.segmentMouseDown(i, button);
    showLogic();
}

void TForm1::SettClick() {
    formLogic.settItemChecked(Sett.itemIndex());
    showLogic();
}

void TForm1::CheckBox9Click() {
    formLogic.setInvert(CheckBox9.checked());
    showLogic();
}

void TForm1::Image1Click() {
    MessageBoxW(handle(), wideText(HelpText).c_str(), connections.applicationTitle.c_str(), MB_OK);
}

// Setting a control's state from here raises none of its events, so nothing that is drawn comes
// back as a user's action; each control tells screen readers of its own changes.
void TForm1::showLogic() {
    for (Segment i = 0; i < SegmentCount; ++i) {
        const SegmentLook look = segmentLook(formLogic.segmentShownLit(i), highContrast);
        segmentShape(i).setBrushColor(colourRef(look.fill));
        segmentShape(i).setPenColor(colourRef(look.outline));
    }
    Label1.setText(wideText(formLogic.readout()));
    CheckBox9.setChecked(formLogic.invert());
    Sett.setItemIndex(formLogic.settItem());
    if (Sett.visible() != formLogic.settVisible()) {
        Sett.setVisible(formLogic.settVisible());
        scrollBars.setRange(scrollRange(Sett.visible(), scale));
    }
    if (connections.readoutShown)
        connections.readoutShown(formLogic.readoutCode());
}

// As in a dialog, Tab and the arrow keys show the focus rectangle, which the system hides while
// the window is used by mouse.
bool TForm1::preTranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN ||
        (message.hwnd != handle() && !IsChild(handle(), message.hwnd)))
        return false;
    switch (message.wParam) {
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        SendMessageW(handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        break;
    default:
        break;
    }
    if (message.wParam != VK_TAB)
        return Sett.handleKey(message);
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return false;
    const std::vector<HWND> stops = tabStops();
    const HWND focus = GetFocus();
    auto at = std::find(stops.begin(), stops.end(), focus);
    if (at == stops.end() && focus && IsChild(Sett.handle(), focus))
        at = std::find(stops.begin(), stops.end(), Sett.tabStop());
    HWND next;
    if (at == stops.end()) {
        // From the window itself either way leads to the first control.
        next = stops.front();
    } else {
        const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(stops.size());
        const std::ptrdiff_t index = at - stops.begin();
        const bool backwards = GetKeyState(VK_SHIFT) < 0;
        next = stops[(index + (backwards ? count - 1 : 1)) % count];
    }
    SetFocus(next);
    return true;
}

std::vector<HWND> TForm1::tabStops() const {
    std::vector<HWND> stops{CheckBox9.handle()};
    if (Sett.visible() && Sett.tabStop())
        stops.push_back(Sett.tabStop());
    return stops;
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_SIZE:
        scrollBars.fit();
        return 0;
    case WM_HSCROLL:
        scrollBars.scroll(SB_HORZ, LOWORD(wParam), scaled(ScrollLine, scale));
        return 0;
    case WM_VSCROLL:
        scrollBars.scroll(SB_VERT, LOWORD(wParam), scaled(ScrollLine, scale));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        onMouseDown(PressButton::Left, point, message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_LBUTTONUP:
        onLeftButtonUp(point);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        onMouseDown(PressButton::Middle, point, message == WM_MBUTTONDBLCLK);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        onMouseDown(PressButton::Right, point, message == WM_RBUTTONDBLCLK);
        return 0;
    case WM_CAPTURECHANGED:
        Image1.captureLost();
        return 0;
    case WM_COMMAND:
        onCommand(GET_WM_COMMAND_ID(wParam, lParam));
        return 0;
    case WM_SYSCOMMAND:
        return onSysCommand(wParam, lParam);
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam), HIWORD(wParam) != 0);
        return 0;
    case WM_CLOSE:
        FormClose();
        if (connections.closed)
            connections.closed();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam)
            onEndSession((lParam & ENDSESSION_CLOSEAPP) != 0);
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        onSystemChange(message, wParam, lParam);
        return 0;
    case WM_GETOBJECT:
        if (const std::optional<LRESULT> answer = accessibleObject.answerGetObject(wParam, lParam))
            return *answer;
        return defaultProcedure(message, wParam, lParam);
    case PressSegmentMessage:
        segmentMouseDown(static_cast<Segment>(wParam), PressButton::Left);
        return 0;
    case PressPictureMessage:
        Image1Click();
        return 0;
    case BuildHiddenMessage:
        buildHidden();
        return 0;
    case WM_DESTROY:
        accessibleObject.reset();
        return 0;
    default:
        return defaultProcedure(message, wParam, lParam);
    }
}

// The segments, the readout and the picture are drawn on the window in this order; the check box
// and the group are windows of their own above them.
void TForm1::onPaint() {
    const PaintDc paint(handle());
    for (const GraphicControl* control : std::initializer_list<const GraphicControl*>{
             &SA, &SG, &SD, &SB, &SF, &SE, &SC, &SH, &Label1, &Image1})
        control->paintIn(paint.get(), paint.area());
}

// The controls take the mouse's presses on themselves; the window's own area takes none.
void TForm1::onMouseDown(PressButton button, POINT client, bool doubleClick) {
    for (GraphicControl* control :
         std::initializer_list<GraphicControl*>{&Image1, &SA, &SB, &SC, &SD, &SE, &SF, &SG, &SH}) {
        if (control->mouseDown(button, client, doubleClick))
            return;
    }
}

void TForm1::onLeftButtonUp(POINT client) {
    Image1.leftButtonUp(client);
}

void TForm1::onCommand(int id) {
    if (id == CheckBox9Id)
        CheckBox9Click();
    else if (id == SettId)
        SettClick();
}

// The window has no task-bar button of its own: minimising it minimises its owner, which has
// the button and takes the window along.
LRESULT TForm1::onSysCommand(WPARAM command, LPARAM lParam) {
    const HWND owner = GetWindow(handle(), GW_OWNER);
    if ((command & 0xFFF0) == SC_MINIMIZE && owner) {
        SendMessageW(owner, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
        return 0;
    }
    return defaultProcedure(WM_SYSCOMMAND, command, lParam);
}

// The focus comes back to the control that had it, at first the Invert box.
void TForm1::onActivate(UINT state, bool minimized) {
    if (state == WA_INACTIVE) {
        const HWND focus = GetFocus();
        focusedControl = focus && IsChild(handle(), focus) ? focus : nullptr;
        return;
    }
    if (!minimized)
        SetFocus(focusedControl && IsWindowVisible(focusedControl) ? focusedControl : handle());
}

// Restart Manager ends the program so that an installer can replace it (ENDSESSION_CLOSEAPP):
// that is a close, and keeps the wiring as one does. A log-off or shut-down keeps nothing. Either
// way the program ends at once, and only once, whichever of its windows the system tells first.
void TForm1::onEndSession(bool closeApp) {
    if (sessionEnded)
        return;
    sessionEnded = true;
    if (closeApp)
        runShowingErrors([this] { FormClose(); });
    if (connections.sessionEnded)
        connections.sessionEnded();
}

// High contrast on, the segments take the system's colours; off, the design's.
void TForm1::readContrast() {
    if (!connections.highContrast || !connections.highContrast()) {
        highContrast.reset();
        return;
    }
    highContrast = ContrastColours{designColour(GetSysColor(COLOR_WINDOW)),
                                   designColour(GetSysColor(COLOR_WINDOWTEXT)),
                                   designColour(GetSysColor(COLOR_HIGHLIGHT))};
}

// High contrast comes and goes with a change of the system's settings, and its colours with a
// change of the colours, which the tooltip, a common control, must also be told of.
void TForm1::onSystemChange(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOLORCHANGE && tooltip)
        SendMessageW(tooltip.get(), message, wParam, lParam);
    readContrast();
    showLogic();
}

// Moved to a screen of another resolution, the window lays itself out for it and takes the
// rectangle the system suggests. That keeps it under the pointer while it is dragged across; a
// size of its own making could drift away from the pointer, or put the window back on the
// screen it came from and so flip between the two.
void TForm1::onDpiChanged(int dpi, const RECT& suggested) {
    applyLayout(dpi);
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}
