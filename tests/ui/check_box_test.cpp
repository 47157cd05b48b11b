#include "check_box.h"

#include <QSignalSpy>
#include <QTest>

// The Invert box is 56 x 26; Qt's own check box answers only on its box and caption, which leave
// the rightmost columns and the top and bottom rows dead.
class CheckBoxTest : public QObject {
    Q_OBJECT
private slots:
    void answersOverItsWholeRectangle_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("toggled");
        QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(0, 0) << true;
        QTest::newRow("top-right corner") << QPoint(55, 0) << QPoint(55, 0) << true;
        QTest::newRow("bottom-left corner") << QPoint(0, 25) << QPoint(0, 25) << true;
        QTest::newRow("bottom-right corner") << QPoint(55, 25) << QPoint(55, 25) << true;
        QTest::newRow("top rows over the caption") << QPoint(30, 2) << QPoint(30, 3) << true;
        QTest::newRow("bottom rows over the caption") << QPoint(30, 22) << QPoint(30, 24) << true;
        QTest::newRow("right of the caption") << QPoint(52, 13) << QPoint(52, 13) << true;
        QTest::newRow("released outside") << QPoint(30, 13) << QPoint(56, 13) << false;
        QTest::newRow("released below") << QPoint(30, 13) << QPoint(30, 26) << false;
    }
    void answersOverItsWholeRectangle() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(bool, toggled);
        QWidget window;
        window.resize(200, 100);
        auto* box = new CheckBox(QStringLiteral("Invert"), &window);
        box->setGeometry(20, 20, 56, 26);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy toggles(box, &QCheckBox::toggled);

        QTest::mousePress(box, Qt::LeftButton, {}, press);
        QTest::mouseRelease(box, Qt::LeftButton, {}, release);

        QCOMPARE(box->isChecked(), toggled);
        QCOMPARE(toggles.count(), toggled ? 1 : 0);
    }
};

QTEST_MAIN(CheckBoxTest)
#include "check_box_test.moc"
