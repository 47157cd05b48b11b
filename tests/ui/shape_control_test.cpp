#include "shape_control.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

class ShapeControlTest : public QObject {
    Q_OBJECT
private slots:
    void paintsOutlineAndFill_data();
    void paintsOutlineAndFill();
    void reportsPresses_data();
    void reportsPresses();
    void ignoresTheWheel();
};

void ShapeControlTest::paintsOutlineAndFill_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("unlit bar") << QSize(91, 21) << QColor(Qt::black);
    QTest::newRow("lit bar") << QSize(91, 21) << QColor(Qt::red);
    QTest::newRow("lit upright") << QSize(21, 71) << QColor(Qt::red);
}

void ShapeControlTest::paintsOutlineAndFill() {
    QFETCH(QSize, size);
    QFETCH(QColor, fill);
    ShapeControl shape;
    shape.resize(size);
    shape.setBrushColor(fill);
    const QImage image = shape.grab().toImage();
    QCOMPARE(image.size(), size);

    int filled = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool outline =
                x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
            const QColor expected = outline ? QColor(Qt::black) : fill;
            const QColor actual = image.pixelColor(x, y);
            QVERIFY2(actual == expected,
                     qPrintable(
                         QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(actual.name())));
            filled += actual == fill ? 1 : 0;
        }
    }
    if (fill != Qt::black)
        QCOMPARE(filled, (size.width() - 2) * (size.height() - 2));
}

void ShapeControlTest::reportsPresses_data() {
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QList<Qt::MouseButton>>("reported");

    QTestEventList left;
    left.addMousePress(Qt::LeftButton);
    QTest::newRow("left press") << left << QList<Qt::MouseButton>{Qt::LeftButton};

    QTestEventList right;
    right.addMousePress(Qt::RightButton);
    QTest::newRow("right press") << right << QList<Qt::MouseButton>{Qt::RightButton};

    QTestEventList middle;
    middle.addMousePress(Qt::MiddleButton);
    QTest::newRow("middle press") << middle << QList<Qt::MouseButton>{Qt::MiddleButton};

    QTestEventList modifiers;
    modifiers.addMousePress(Qt::LeftButton,
                            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("modifiers held") << modifiers << QList<Qt::MouseButton>{Qt::LeftButton};

    QTestEventList corner;
    corner.addMousePress(Qt::LeftButton, {}, QPoint(0, 0));
    corner.addMousePress(Qt::RightButton, {}, QPoint(90, 20));
    QTest::newRow("corners") << corner << QList<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton};

    QTestEventList side;
    side.addMouseClick(Qt::BackButton);
    side.addMouseClick(Qt::ForwardButton);
    QTest::newRow("side buttons") << side << QList<Qt::MouseButton>{};

    QTestEventList click;
    click.addMouseClick(Qt::LeftButton);
    QTest::newRow("release counts nothing") << click << QList<Qt::MouseButton>{Qt::LeftButton};

    // A double click reaches a widget as press, release, double-click event, release.
    QTestEventList doubleClick;
    doubleClick.addMouseClick(Qt::LeftButton);
    doubleClick.addMouseDClick(Qt::LeftButton);
    doubleClick.addMouseRelease(Qt::LeftButton);
    QTest::newRow("double click") << doubleClick
                                  << QList<Qt::MouseButton>{Qt::LeftButton, Qt::LeftButton};

    QTestEventList tripleClick = doubleClick;
    tripleClick.addMouseClick(Qt::LeftButton);
    QTest::newRow("triple click") << tripleClick
                                  << QList<Qt::MouseButton>{Qt::LeftButton, Qt::LeftButton,
                                                            Qt::LeftButton};

    QTestEventList rightDoubleClick;
    rightDoubleClick.addMouseClick(Qt::RightButton);
    rightDoubleClick.addMouseDClick(Qt::RightButton);
    rightDoubleClick.addMouseRelease(Qt::RightButton);
    QTest::newRow("right double click")
        << rightDoubleClick << QList<Qt::MouseButton>{Qt::RightButton, Qt::RightButton};
}

void ShapeControlTest::reportsPresses() {
    QFETCH(QTestEventList, events);
    QFETCH(QList<Qt::MouseButton>, reported);
    ShapeControl shape;
    shape.resize(91, 21);
    QSignalSpy spy(&shape, &ShapeControl::mouseDown);

    events.simulate(&shape);

    QList<Qt::MouseButton> buttons;
    for (const QList<QVariant>& arguments : std::as_const(spy))
        buttons.append(arguments.at(0).value<Qt::MouseButton>());
    QCOMPARE(buttons, reported);
    QVERIFY(!shape.hasFocus());
}

void ShapeControlTest::ignoresTheWheel() {
    ShapeControl shape;
    shape.resize(91, 21);
    QSignalSpy spy(&shape, &ShapeControl::mouseDown);
    const QPointF centre(45, 10);
    QWheelEvent wheel(centre, shape.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);

    QApplication::sendEvent(&shape, &wheel);

    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(ShapeControlTest)
#include "shape_control_test.moc"
