#include "form1_win32.h"

#include "form_design.h"
#include "wide_text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>

TForm1* Form1 = nullptr;

namespace {

constexpr int CheckBox9Id = 109;
constexpr int SettId = 110;
// A screen reader's press on a segment (wParam: the segment) or on the picture, delivered through
// the message queue as the mouse's would be.
constexpr UINT PressSegmentMessage = WM_APP + 1;
constexpr UINT PressPictureMessage = WM_APP + 2;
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

// The height of the text "0" in a font, as the layout's scaling measures it.
int textHeight(HWND window, HFONT font) {
    const WindowDc dc(window);
    const Selection selected(dc.get(), font);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), L"0", 1, &size);
    return size.cy;
}

} // namespace

// Screen readers meet the window's client area with the digit's segments as buttons, lit ones
// checked, the readout as static text whose value is the code, the picture as a button that
// opens the help, and the Invert box and the Settings group as objects of their own.
class FormAccessible : public AccessibleObject {
public:
    explicit FormAccessible(TForm1& form) : AccessibleObject(form.handle()), form(form) {}

    // The elements after the eight segments, numbered from 1.
    static constexpr long ReadoutChild = SegmentCount + 1;
    static constexpr long PictureChild = SegmentCount + 2;
    static constexpr long InvertChild = SegmentCount + 3;
    static constexpr long SettChild = SegmentCount + 4;

    static long segmentChild(Segment i) { return i + 1; }

protected:
    long childCount() const override { return SettChild; }

    IAccessible* childObject(long child) const override {
        if (child == InvertChild)
            return form.CheckBox9.accessible();
        if (child == SettChild)
            return form.Sett.accessible();
        return nullptr;
    }

    std::wstring name(long child) const override {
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
            return form.CheckBox9.caption();
        default:
            return form.Sett.caption();
        }
    }

    // The readout's code is its value, and its description too, which screen readers read with
    // the name.
    std::wstring value(long child) const override {
        return child == ReadoutChild ? form.Label1.text() : std::wstring();
    }
    std::wstring description(long child) const override {
        switch (child) {
        case ReadoutChild:
            return form.Label1.text();
        case PictureChild:
            return wideText(PictureHint);
        default:
            return {};
        }
    }

    long role(long child) const override {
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

    long state(long child) const override {
        if (child == CHILDID_SELF)
            return GetFocus() == window() ? STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE
                                          : STATE_SYSTEM_FOCUSABLE;
        if (child <= SegmentCount)
            return form.logic().segmentShownLit(child - 1) ? STATE_SYSTEM_CHECKED : 0;
        if (child == ReadoutChild)
            return STATE_SYSTEM_READONLY;
        if (child == SettChild && !form.Sett.visible())
            return STATE_SYSTEM_INVISIBLE;
        return 0;
    }

    std::wstring defaultAction(long child) const override {
        return child == CHILDID_SELF || child > PictureChild || child == ReadoutChild
                   ? std::wstring()
                   : L"Press";
    }

    // A press on a segment acts as a left press, and one on the picture as its click.
    bool doDefaultAction(long child) override {
        if (child >= 1 && child <= SegmentCount)
            return PostMessageW(window(), PressSegmentMessage, child - 1, 0) != FALSE;
        if (child == PictureChild)
            return PostMessageW(window(), PressPictureMessage, 0, 0) != FALSE;
        return false;
    }

    RECT location(long child) const override {
        if (child >= 1 && child <= SegmentCount)
            return form.segmentShape(child - 1).clientRect();
        switch (child) {
        case ReadoutChild:
            return form.Label1.clientRect();
        case PictureChild:
            return form.Image1.clientRect();
        case InvertChild:
            return childWindowRect(form.CheckBox9.handle());
        case SettChild:
            return form.Sett.place();
        default:
            return AccessibleObject::location(child);
        }
    }

    long childAt(POINT client) const override {
        for (long child = 1; child <= childCount(); ++child) {
            if (child == SettChild && !form.Sett.visible())
                continue;
            const RECT rect = location(child);
            if (PtInRect(&rect, client))
                return child;
        }
        return CHILDID_SELF;
    }

    long focusedChild() const override {
        const HWND focus = GetFocus();
        if (focus == form.CheckBox9.handle())
            return InvertChild;
        if (focus && IsChild(form.Sett.handle(), focus))
            return SettChild;
        return AccessibleObject::focusedChild();
    }

private:
    RECT childWindowRect(HWND child) const {
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(HWND_DESKTOP, window(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    TForm1& form;
};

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
    createControls();
    applyLayout(static_cast<int>(GetDpiForWindow(handle())));
    focusedControl = CheckBox9.handle();
    // The controls show the design until the creation handler has drawn the first time.
    showForm();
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

void TForm1::createControls() {
    accessibleObject.create(*this);
    for (Segment i = 0; i < SegmentCount; ++i)
        segmentShape(i).attach(surface);
    Label1.attach(surface);
    Image1.attach(surface);
    Image1.setPicture(BitmapHandle(static_cast<HBITMAP>(LoadImageW(
        GetModuleHandleW(nullptr), L"PICTURE", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))));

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
    placeTooltip();
}

// The window font grows with the screen's resolution, and when its text height then differs
// from the design's every control grows with it; the outer frame keeps its size and the rest is
// reached by scrolling.
void TForm1::applyLayout(int dpi) {
    layoutDpi = dpi > 0 ? dpi : DesignDpi;
    windowFont =
        makeFont(windowFontPixels(layoutDpi), L"MS Sans Serif", FW_NORMAL, DEFAULT_CHARSET);
    scale = layoutScale(layoutDpi, textHeight(handle(), windowFont.get()));

    for (Segment i = 0; i < SegmentCount; ++i)
        segmentShape(i).setPlace(scaledPlace(SegmentPlaces[i], scale));
    Label1.setPlace(scaledPlace(Label1Place, scale));
    Label1.setFont(makeFont(scaled(DesignFontPixels, scale), L"System", FW_BOLD, RUSSIAN_CHARSET));
    Image1.setPlace(scaledPlace(Image1Place, scale));
    CheckBox9.setFont(windowFont.get());
    CheckBox9.setPlace(surface.clientRect(scaledPlace(CheckBox9Place, scale)));
    Sett.setFont(windowFont.get());
    Sett.setPlace(surface.clientRect(scaledPlace(SettPlace, scale)));
    placeTooltip();
    updateScrollBars();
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
    form.formCreate(loaded ? &masks : nullptr, invert);
    showForm();
}

void TForm1::FormClose() {
    if (connections.saveSettings)
        connections.saveSettings(form.model().SegmentMask, form.invert());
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
    form.segmentMouseDown(i, button);
    showForm();
}

void TForm1::SettClick() {
    form.settItemChecked(Sett.itemIndex());
    showForm();
}

void TForm1::CheckBox9Click() {
    form.setInvert(CheckBox9.checked());
    showForm();
}

void TForm1::Image1Click() {
    MessageBoxW(handle(), wideText(HelpText).c_str(), connections.applicationTitle.c_str(), MB_OK);
}

// Setting a control's state from here raises none of its events, so nothing that is drawn comes
// back as a user's action.
void TForm1::showForm() {
    for (Segment i = 0; i < SegmentCount; ++i) {
        const bool lit = form.segmentShownLit(i);
        ShapeControl& shape = segmentShape(i);
        const COLORREF colour = colourRef(lit ? LitColour : DarkColour);
        if (shape.brushColor() != colour) {
            shape.setBrushColor(colour);
            if (accessibleObject)
                accessibleObject->notify(EVENT_OBJECT_STATECHANGE, FormAccessible::segmentChild(i));
        }
    }
    if (Label1.setText(wideText(form.readout())) && accessibleObject) {
        accessibleObject->notify(EVENT_OBJECT_VALUECHANGE, FormAccessible::ReadoutChild);
        accessibleObject->notify(EVENT_OBJECT_DESCRIPTIONCHANGE, FormAccessible::ReadoutChild);
        accessibleObject->notify(EVENT_OBJECT_LIVEREGIONCHANGED, FormAccessible::ReadoutChild);
    }
    if (CheckBox9.checked() != form.invert()) {
        CheckBox9.setChecked(form.invert());
        if (CheckBox9.accessible())
            CheckBox9.accessible()->notify(EVENT_OBJECT_STATECHANGE, CHILDID_SELF);
    }
    Sett.setItemIndex(form.settItem());
    if (Sett.visible() != form.settVisible()) {
        Sett.setVisible(form.settVisible());
        updateScrollBars();
    }
}

bool TForm1::preTranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN ||
        (message.hwnd != handle() && !IsChild(handle(), message.hwnd)))
        return false;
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
        onSize();
        return 0;
    case WM_HSCROLL:
        onScroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        onScroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        onLeftButtonDown(point, message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_LBUTTONUP:
        onLeftButtonUp(point);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        onButtonDown(PressButton::Middle, point);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        onButtonDown(PressButton::Right, point);
        return 0;
    case WM_CAPTURECHANGED:
        pictureArmed = false;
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
        if (wParam && connections.sessionEnded)
            connections.sessionEnded();
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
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

void TForm1::onSize() {
    updateScrollBars();
}

void TForm1::onScroll(int bar, UINT code) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle(), bar, &info);
    int position = info.nPos;
    const int line = scaled(ScrollLine, scale);
    switch (code) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(handle(), bar, &info, TRUE);
    const int clamped = GetScrollPos(handle(), bar);
    scrollTo(bar == SB_HORZ ? POINT{clamped, surface.scroll.y} : POINT{surface.scroll.x, clamped});
}

void TForm1::onButtonDown(PressButton button, POINT client) {
    for (Segment i = 0; i < SegmentCount; ++i) {
        if (!segmentShape(i).contains(client))
            continue;
        constexpr std::array<void (TForm1::*)(PressButton), SegmentCount> pressHandlers{
            &TForm1::SAMouseDown, &TForm1::SBMouseDown, &TForm1::SCMouseDown, &TForm1::SDMouseDown,
            &TForm1::SEMouseDown, &TForm1::SFMouseDown, &TForm1::SGMouseDown, &TForm1::SHMouseDown};
        (this->*pressHandlers[i])(button);
        return;
    }
}

// The picture's click is a left press on it and the release on it; the second press of a double
// click starts none.
void TForm1::onLeftButtonDown(POINT client, bool doubleClick) {
    if (Image1.contains(client)) {
        if (!doubleClick) {
            pictureArmed = true;
            SetCapture(handle());
        }
        return;
    }
    onButtonDown(PressButton::Left, client);
}

void TForm1::onLeftButtonUp(POINT client) {
    if (!pictureArmed)
        return;
    pictureArmed = false;
    ReleaseCapture();
    if (Image1.contains(client))
        Image1Click();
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

// Moved to a screen of another resolution, the window lays its controls out for it and keeps its
// outer size where the system suggests.
void TForm1::onDpiChanged(int dpi, const RECT& suggested) {
    RECT frame{};
    GetWindowRect(handle(), &frame);
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    applyLayout(dpi);
}

// The range reaches the right and bottom edges of the controls shown; the system shows a bar
// only while the client area is smaller than its range. A bar that comes or goes changes the
// client area, so the ranges are set again until it stays.
void TForm1::updateScrollBars() {
    if (updatingScrollBars || !handle())
        return;
    updatingScrollBars = true;
    const ScrollRange range = scrollRange(Sett.visible(), scale);
    RECT before{};
    RECT after{};
    GetClientRect(handle(), &after);
    for (int pass = 0; pass < 3 && (pass == 0 || !EqualRect(&before, &after)); ++pass) {
        before = after;
        for (const auto& [bar, extent, page] : {std::tuple{SB_HORZ, range.width, after.right},
                                                std::tuple{SB_VERT, range.height, after.bottom}}) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE;
            info.nMin = 0;
            info.nMax = extent - 1;
            info.nPage = static_cast<UINT>(std::max<LONG>(page, 0));
            SetScrollInfo(handle(), bar, &info, TRUE);
        }
        GetClientRect(handle(), &after);
    }
    updatingScrollBars = false;
    scrollTo({GetScrollPos(handle(), SB_HORZ), GetScrollPos(handle(), SB_VERT)});
}

// Scrolling moves the painted controls and the child windows together.
void TForm1::scrollTo(POINT position) {
    const int dx = surface.scroll.x - position.x;
    const int dy = surface.scroll.y - position.y;
    if (dx == 0 && dy == 0)
        return;
    surface.scroll = position;
    ScrollWindowEx(handle(), dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE | SW_ERASE | SW_SCROLLCHILDREN);
    placeTooltip();
}
