/*
 * Tests how PictureControl paints, which mouse events it counts as a click, and when its hint
 * comes and goes. Each test builds a fresh Window, whose coloured parent makes see-through pixels
 * recognisable. Painting is checked pixel by pixel against the control's own source image, clicks
 * by replaying recorded events under a signal spy, and the hint by timing Qt's tooltip against the
 * control's two constants.
 */
#include "picture_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

const QColor background(0x12, 0x34, 0x56);

// A window in a colour of its own with the picture in a 106 x 106 control at (10, 10).
struct Window {
    Window() {
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, background);
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        parent.setGeometry(100, 100, 200, 200);
        picture->setGeometry(10, 10, 106, 106);
    }

    QWidget parent;
    // Declared after parent because its initialiser needs a constructed parent, which also owns
    // and deletes it.
    PictureControl* picture = new PictureControl(&parent);
};

} // namespace

class PictureControlTest : public QObject {
    Q_OBJECT
private slots:
    void drawsUnscaledWithTransparentBlack();
    void clicks_data();
    void clicks();
    void showsHintAfterPauseAndTakesItDown();
};

void PictureControlTest::drawsUnscaledWithTransparentBlack() {
    Window window;
    const QImage& source = window.picture->picture();
    // The picture is one column wider and five rows shorter than the control: column 106 is cut
    // off, and rows 101 to 105 have no picture.
    QCOMPARE(source.size(), QSize(107, 101));

    // Grabs the parent rather than the control, so that the background behind transparent pixels
    // is in the image.
    const QImage shown = window.parent.grab(window.picture->geometry()).toImage();
    QCOMPARE(shown.size(), QSize(106, 106));
    int drawn = 0;
    int seeThrough = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // x needs no such test, as it stops at 105 and the picture has 107 columns.
            const bool inPicture = y < source.height();
            const QColor pictureColour = inPicture ? source.pixelColor(x, y) : QColor(Qt::black);
            const QColor expected = pictureColour == Qt::black ? background : pictureColour;
            const QColor actual = shown.pixelColor(x, y);
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                                        .arg(x)
                                                        .arg(y)
                                                        .arg(actual.name(), expected.name())));
            ++(expected == background ? seeThrough : drawn);
        }
    }
    // Both counts must be positive, or the loop would have tested just one of the two cases.
    QVERIFY(drawn > 0);
    QVERIFY(seeThrough > 0);
}

void PictureControlTest::clicks_data() {
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<int>("clicks");

    QTestEventList left;
    // Row 103 is below the picture's last row, 100, yet inside the control, so the click counts
    // there as well.
    left.addMouseClick(Qt::LeftButton, {}, QPoint(103, 103));
    QTest::newRow("left click on the empty corner") << left << 1;

    QTestEventList right;
    right.addMouseClick(Qt::RightButton);
    right.addMouseClick(Qt::MiddleButton);
    QTest::newRow("right and middle clicks") << right << 0;

    QTestEventList pressOnly;
    pressOnly.addMousePress(Qt::LeftButton);
    QTest::newRow("press without release") << pressOnly << 0;

    QTestEventList releasedOutside;
    releasedOutside.addMousePress(Qt::LeftButton);
    // The control spans columns 0 to 105, so 106 is the first column outside.
    releasedOutside.addMouseRelease(Qt::LeftButton, {}, QPoint(106, 50));
    QTest::newRow("released outside") << releasedOutside << 0;

    // A double click reaches a widget as press, release, double-click event, release.
    QTestEventList doubleClick;
    doubleClick.addMouseClick(Qt::LeftButton);
    doubleClick.addMouseDClick(Qt::LeftButton);
    doubleClick.addMouseRelease(Qt::LeftButton);
    QTest::newRow("double click") << doubleClick << 1;

    QTestEventList twoClicks;
    twoClicks.addMouseClick(Qt::LeftButton);
    twoClicks.addMouseClick(Qt::LeftButton);
    QTest::newRow("two separate clicks") << twoClicks << 2;
}

void PictureControlTest::clicks() {
    QFETCH(QTestEventList, events);
    QFETCH(int, clicks);
    Window window;
    QSignalSpy spy(window.picture, &PictureControl::clicked);

    events.simulate(window.picture);

    QCOMPARE(spy.count(), clicks);
    QVERIFY(!window.picture->hasFocus());
}

void PictureControlTest::showsHintAfterPauseAndTakesItDown() {
    Window window;
    const QString hint = QStringLiteral("https://example.org/segmentor");
    window.picture->setHint(hint);
    window.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.parent));

    const QPoint pointer(60, 90);
    QElapsedTimer resting;
    resting.start();
    QTest::mouseMove(window.picture, pointer);
    QVERIFY(!QToolTip::isVisible());
    QTRY_VERIFY(QToolTip::isVisible());
    // The tenth of slack allows for Qt's coarse timers, which may fire up to 5% early.
    QVERIFY(resting.elapsed() >= PictureControl::hintPauseMs * 9 / 10);
    QCOMPARE(QToolTip::text(), hint);

    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // QTipLabel is a private Qt class, so it is found by its class name and not by a cast.
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    QVERIFY(tip);
    const QPoint pointerOnScreen = window.picture->mapToGlobal(pointer);
    // Together the two checks put the top of the tip 1 to 39 pixels below the pointer.
    QVERIFY(tip->geometry().top() > pointerOnScreen.y());
    QVERIFY(tip->geometry().top() < pointerOnScreen.y() + 40);

    QElapsedTimer shown;
    shown.start();
    // The limit is raised from the default five seconds to leave room for the display time.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 10000);
    QVERIFY(shown.elapsed() >= PictureControl::hintDisplayMs * 9 / 10);
}

QTEST_MAIN(PictureControlTest)
#include "picture_control_test.moc"
