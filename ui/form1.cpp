#include "form1.h"

#include "accessible_controls.h"
#include "application.h"
#include "check_box.h"
#include "form_design.h"
#include "message_box.h"
#include "picture_control.h"
#include "qt_design.h"
#include "radio_group.h"
#include "readout_label.h"
#include "shape_control.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>

#include <array>
#include <cmath>

TForm1* Form1 = nullptr;

TForm1::TForm1(SettingsPathSource settingsPath, QWidget* parent)
    : TForm1(Application::formConnections(std::move(settingsPath)), parent) {}

TForm1::TForm1(FormConnections formConnections, QWidget* parent)
    : QScrollArea(parent), connections(std::move(formConnections)) {
    Form1 = this;
    // Screen readers must find the painted controls described from the first question on.
    installAccessibleControls();

    setWindowTitle(QString::fromUtf8(WindowCaption));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    // The window font grows with the screen's resolution, and every control with the font's
    // text height.
    const int dpi =
        screen() ? static_cast<int>(std::lround(screen()->logicalDotsPerInchY())) : DesignDpi;
    const QFont windowFont = designFont(windowFontPixels(dpi), false);
    setFont(windowFont);
    scale = layoutScale(dpi, QFontMetrics(windowFont).height());

    client = new QWidget;
    client->setBackgroundRole(QPalette::Window);
    client->setAutoFillBackground(true);
    // The client grows and shrinks with the port-bit group; only what that uncovers needs painting.
    client->setAttribute(Qt::WA_StaticContents);

    const auto makeShape = [&](Segment i) {
        auto* shape = new ShapeControl(client);
        shape->setGeometry(placeRect(scaledPlace(SegmentPlaces[i], scale)));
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
    Label1->setGeometry(placeRect(scaledPlace(Label1Place, scale)));
    Label1->setFont(designFont(scaled(DesignFontPixels, scale), true));
    Label1->setText(QStringLiteral("Label1"));
    Label1->setAccessibleName(QString::fromUtf8(ReadoutName));

    Image1 = new PictureControl(client);
    Image1->setGeometry(placeRect(scaledPlace(Image1Place, scale)));
    Image1->setHint(QString::fromLatin1(PictureHint));
    Image1->setAccessibleName(QString::fromUtf8(PictureName));

    CheckBox9 = new CheckBox(QString::fromLatin1(InvertCaption), client);
    CheckBox9->setGeometry(placeRect(scaledPlace(CheckBox9Place, scale)));
    CheckBox9->setAccessibleDescription(QString::fromUtf8(InvertDescription));

    QStringList settItems;
    for (const char* caption : SettItemCaptions)
        settItems.append(QString::fromLatin1(caption));
    Sett = new RadioGroup(QString::fromLatin1(SettCaption), settItems, client);
    Sett->setGeometry(placeRect(scaledPlace(SettPlace, scale)));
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

    move(OuterLeft, OuterTop);
    resize(OuterWidth, OuterHeight);

    // An error in the creation handler is shown, and the window still opens.
    runShowingErrors([this] { FormCreate(); });
}

ShapeControl* TForm1::segmentShape(Segment i) const {
    const std::array<ShapeControl*, SegmentCount> shapes{SA, SB, SC, SD, SE, SF, SG, SH};
    return shapes[i];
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
    const ScrollRange range = scrollRange(!Sett->isHidden(), scale);
    client->resize(range.width, range.height);
}

// The design fixes the outer frame, which Qt only knows once a window manager has framed the
// window; until then the whole size goes to the client area.
void TForm1::fitOuterFrame() {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return;
    frameFitted = true;
    resize(OuterWidth - frame.left() - frame.right(), OuterHeight - frame.top() - frame.bottom());
    move(OuterLeft, OuterTop);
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
        segmentShape(i)->setBrushColor(designColour(lit ? LitColour : DarkColour));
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
    if (connections.readoutShown)
        connections.readoutShown(formLogic.readoutCode());
}
