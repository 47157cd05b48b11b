#include "form1.h"

#include "accessible_controls.h"
#include "application.h"
#include "check_box.h"
#include "form_design.h"
#include "message_box.h"
#include "picture_control.h"
#include "radio_group.h"
#include "readout_label.h"
#include "settings_file.h"
#include "settings_path.h"
#include "shape_control.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>

#include <array>
#include <cerrno>
#include <cmath>
#include <iostream>

TForm1* Form1 = nullptr;

namespace {

// Every place and size below is in pixels at 96 pixels per inch.
constexpr QPoint OuterPosition{124, 142};
constexpr QSize OuterSize{339, 343};
constexpr int DesignFontPixels = 11;
constexpr int DesignDpi = 96;

QColor colour(const DesignColour& design) {
    return {design.red, design.green, design.blue};
}

// DejaVu Sans stands in for the design's small sans-serif faces: at 11 pixels its text height is
// the 13 pixels the layout was drawn around.
QFont designFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

int windowFontPixels(double dpi) {
    return static_cast<int>(std::lround(DesignFontPixels * dpi / DesignDpi));
}

// On a screen of another logical resolution the window font grows with it, and every control
// grows with the font's text height; at 96 pixels per inch nothing scales, whichever face stands
// in for the design font.
double layoutScale(double dpi) {
    const int pixels = windowFontPixels(dpi);
    if (pixels == DesignFontPixels)
        return 1.0;
    const int designHeight = QFontMetrics(designFont(DesignFontPixels, false)).height();
    return double(QFontMetrics(designFont(pixels, false)).height()) / designHeight;
}

// Scales each edge on its own, so that neighbouring controls keep their gaps.
QRect scaled(const DesignRect& place, double scale) {
    const auto edge = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    const int left = edge(place.left);
    const int top = edge(place.top);
    return {left, top, edge(place.left + place.width) - left, edge(place.top + place.height) - top};
}

} // namespace

TForm1::TForm1(SettingsPathSource settingsPathSource, QWidget* parent)
    : QScrollArea(parent), settingsPath(settingsPathSource ? std::move(settingsPathSource)
                                                           : SettingsPathSource(SettingsFilePath)) {
    Form1 = this;
    // Screen readers must find the painted controls described from the first question on.
    InstallAccessibleControls();

    setWindowTitle(QString::fromUtf8(WindowCaption));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    const double dpi = screen() ? screen()->logicalDotsPerInchY() : DesignDpi;
    const double scale = layoutScale(dpi);
    setFont(designFont(windowFontPixels(dpi), false));

    client = new QWidget;
    client->setBackgroundRole(QPalette::Window);
    client->setAutoFillBackground(true);
    // The client grows and shrinks with the port-bit group; only what that uncovers needs painting.
    client->setAttribute(Qt::WA_StaticContents);

    const auto makeShape = [&](Segment i) {
        auto* shape = new ShapeControl(client);
        shape->setGeometry(scaled(SegmentPlaces[i], scale));
        shape->setAccessibleName(QString::fromUtf8(SegmentNames[i]));
        return shape;
    };
    SA = makeShape(0);
    SG = makeShape(6);
    SD = makeShape(3);
    SB = makeShape(1);
    SF = makeShape(5);
    SE = makeShape(4);
    SC = makeShape(2);
    SH = makeShape(7);

    Label1 = new ReadoutLabel(client);
    Label1->setGeometry(scaled(Label1Place, scale));
    Label1->setFont(designFont(static_cast<int>(std::lround(DesignFontPixels * scale)), true));
    Label1->setText(QStringLiteral("Label1"));
    Label1->setAccessibleName(QString::fromUtf8(ReadoutName));

    Image1 = new PictureControl(client);
    Image1->setGeometry(scaled(Image1Place, scale));
    Image1->setHint(QString::fromLatin1(PictureHint));
    Image1->setAccessibleName(QString::fromUtf8(PictureName));

    CheckBox9 = new CheckBox(QString::fromLatin1(InvertCaption), client);
    CheckBox9->setGeometry(scaled(CheckBox9Place, scale));
    CheckBox9->setAccessibleDescription(QString::fromUtf8(InvertDescription));

    QStringList settItems;
    for (const char* caption : SettItemCaptions)
        settItems.append(QString::fromLatin1(caption));
    Sett = new RadioGroup(QString::fromLatin1(SettCaption), settItems, client);
    Sett->setGeometry(scaled(SettPlace, scale));
    Sett->setAccessibleDescription(QString::fromUtf8(SettDescription));
    Sett->hide();
    Sett->installEventFilter(this);

    const std::array<void (TForm1::*)(Qt::MouseButton), SegmentCount> pressHandlers{
        &TForm1::SAMouseDown, &TForm1::SBMouseDown, &TForm1::SCMouseDown, &TForm1::SDMouseDown,
        &TForm1::SEMouseDown, &TForm1::SFMouseDown, &TForm1::SGMouseDown, &TForm1::SHMouseDown};
    for (Segment i = 0; i < SegmentCount; ++i)
        connect(segmentShape(i), &ShapeControl::mouseDown, this, pressHandlers[i]);
    connect(Sett, &RadioGroup::clicked, this, &TForm1::SettClick);
    connect(CheckBox9, &QCheckBox::toggled, this, &TForm1::CheckBox9Click);
    connect(Image1, &PictureControl::clicked, this, &TForm1::Image1Click);

    setWidget(client);
    fitScrollExtent();
    CheckBox9->setFocus();

    move(OuterPosition);
    resize(OuterSize);

    // An error in the creation handler is shown, and the window still opens.
    RunShowingErrors([this] { FormCreate(); });
}

ShapeControl* TForm1::segmentShape(Segment i) const {
    const std::array<ShapeControl*, SegmentCount> shapes{SA, SB, SC, SD, SE, SF, SG, SH};
    return shapes[i];
}

void TForm1::FormCreate() {
    // The file read now is the one written at close, even if the executable is replaced or its
    // folder changes in between.
    settingsFile = settingsPath();
    SegmentMaskTable masks = DefaultSegmentMask;
    bool invert = false;
    const SettingsLoad load = LoadSettings(settingsFile, masks, invert);
    // The window shows no message about its settings file; a terminal, where there is one,
    // hears why a file that is there was not read.
    if (load.unreadable())
        reportSettingsFault("cannot read", load.error);
    formLogic.formCreate(load ? &masks : nullptr, invert);
    showLogic();
}

void TForm1::FormClose() {
    // A creation that failed, or a program that cannot tell where it lies, has no file to save.
    if (settingsFile.empty())
        return;
    if (const std::error_code error =
            SaveSettings(settingsFile, formLogic.model().SegmentMask, formLogic.invert()))
        reportSettingsFault("cannot save the wiring to", error);
}

void TForm1::reportSettingsFault(const char* what, const std::error_code& error) const {
    std::cerr << program_invocation_short_name << ": " << what << ' ' << settingsFile << ": "
              << error.message() << '\n';
}

void TForm1::SAMouseDown(Qt::MouseButton button) {
    segmentMouseDown(0, button);
}
void TForm1::SBMouseDown(Qt::MouseButton button) {
    segmentMouseDown(1, button);
}
void TForm1::SCMouseDown(Qt::MouseButton button) {
    segmentMouseDown(2, button);
}
void TForm1::SDMouseDown(Qt::MouseButton button) {
    segmentMouseDown(3, button);
}
void TForm1::SEMouseDown(Qt::MouseButton button) {
    segmentMouseDown(4, button);
}
void TForm1::SFMouseDown(Qt::MouseButton button) {
    segmentMouseDown(5, button);
}
void TForm1::SGMouseDown(Qt::MouseButton button) {
    segmentMouseDown(6, button);
}
void TForm1::SHMouseDown(Qt::MouseButton button) {
    segmentMouseDown(7, button);
}

void TForm1::segmentMouseDown(Segment i, Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        formLogic.segmentMouseDown(i, PressButton::Left);
        break;
    case Qt::MiddleButton:
        formLogic.segmentMouseDown(i, PressButton::Middle);
        break;
    case Qt::RightButton:
        formLogic.segmentMouseDown(i, PressButton::Right);
        break;
    default:
        return;
    }
    showLogic();
}

// The user checked an item of the group; the program's own changes of the item are blocked.
void TForm1::SettClick() {
    formLogic.settItemChecked(Sett->itemIndex());
    showLogic();
}

void TForm1::CheckBox9Click() {
    formLogic.setInvert(CheckBox9->isChecked());
    showLogic();
}

void TForm1::Image1Click() {
    MessageBox::show(this, QCoreApplication::applicationName(), QString::fromUtf8(HelpText),
                     MessageBox::Icon::None);
}

// The scroll range reaches the right and bottom edges of the controls shown at the time.
void TForm1::fitScrollExtent() {
    const QRect extent = client->childrenRect();
    client->resize(extent.right() + 1, extent.bottom() + 1);
}

// The design fixes the outer frame, which Qt only knows once a window manager has framed the
// window; until then the whole size goes to the client area.
void TForm1::fitOuterFrame() {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return;
    frameFitted = true;
    resize(OuterSize.width() - frame.left() - frame.right(),
           OuterSize.height() - frame.top() - frame.bottom());
    move(OuterPosition);
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

bool TForm1::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        if (!frameFitted)
            fitOuterFrame();
        break;
    default:
        break;
    }
    return handled;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Sett &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        fitScrollExtent();
    return QScrollArea::eventFilter(watched, event);
}

// The keyboard belongs to the controls; the window itself neither scrolls nor reacts to keys.
void TForm1::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

// Each control changes only where the logic differs from what it shows, so a handler repaints
// only what it changed.
void TForm1::showLogic() {
    const QSignalBlocker invertBlocked(CheckBox9);
    const QSignalBlocker settBlocked(Sett);
    for (Segment i = 0; i < SegmentCount; ++i) {
        const bool lit = formLogic.segmentShownLit(i);
        segmentShape(i)->setBrushColor(colour(lit ? LitColour : DarkColour));
        segmentShape(i)->setChecked(lit);
    }
    Label1->setText(QString::fromStdString(formLogic.readout()));
    CheckBox9->setChecked(formLogic.invert());
    // A newly checked item means that a bit was chosen, and the choice hid the group even when a
    // right press then showed it again; hiding it now hands the focus of its items to the window.
    const int item = formLogic.settItem();
    if (item >= 0 && item != Sett->itemIndex())
        Sett->hide();
    Sett->setItemIndex(item);
    Sett->setVisible(formLogic.settVisible());
}
