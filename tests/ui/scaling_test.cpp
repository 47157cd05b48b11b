#include "check_box.h"
#include "form1.h"
#include "form_fixture.h"
#include "picture_control.h"
#include "radio_group.h"
#include "readout_label.h"
#include "shape_control.h"

#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

// Runs on a screen of 144 logical dots per inch, one and a half times the design resolution. The
// window font becomes 11 x 144 / 96 = 16.5, rounded to 17 pixels, whose text height is 20 against
// the design's 13, so every edge e of the layout moves to e x 20 / 13, rounded: SA's left edge 50
// to 76.92 = 77, its right edge 141 to 216.92 = 217, and so on.
class ScalingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    std::unique_ptr<TForm1> makeForm() {
        const std::string path = dir.filePath(QStringLiteral("segmentor.sav")).toStdString();
        return std::make_unique<TForm1>([path] { return path; });
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 144.0);
    }

    void layoutGrowsWithTheWindowFont_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("SA, edges 50 15 141 36") << "SA" << QRect(77, 23, 140, 32);
        QTest::newRow("SB, edges 145 30 166 101") << "SB" << QRect(223, 46, 32, 109);
        QTest::newRow("SC, edges 145 120 166 191") << "SC" << QRect(223, 185, 32, 109);
        QTest::newRow("SD, edges 50 190 141 211") << "SD" << QRect(77, 292, 140, 33);
        QTest::newRow("SE, edges 25 120 46 191") << "SE" << QRect(38, 185, 33, 109);
        QTest::newRow("SF, edges 25 30 46 101") << "SF" << QRect(38, 46, 33, 109);
        QTest::newRow("SG, edges 50 95 141 116") << "SG" << QRect(77, 146, 140, 32);
        QTest::newRow("SH, edges 180 190 201 211") << "SH" << QRect(277, 292, 32, 33);
        QTest::newRow("Label1, edges 10 255 141 291") << "Label1" << QRect(15, 392, 202, 56);
        QTest::newRow("Image1, edges 215 205 321 311") << "Image1" << QRect(331, 315, 163, 163);
        QTest::newRow("CheckBox9, edges 155 260 211 286") << "CheckBox9" << QRect(238, 400, 87, 40);
        QTest::newRow("Sett, edges 260 15 326 196") << "Sett" << QRect(400, 23, 102, 279);
    }
    void layoutGrowsWithTheWindowFont() {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        const auto form = makeForm();
        QCOMPARE(designControls(*form).at(control)->geometry(), place);
    }

    void fontsGrowWithTheScreen() {
        const auto form = makeForm();
        QCOMPARE(form->font().pixelSize(), 17);
        QCOMPARE(QFontMetrics(form->font()).height(), 20);
        // The readout's own 11 pixels grow by 20 / 13 too: 16.92, rounded.
        QCOMPARE(form->Label1->font().pixelSize(), 17);
    }

    // The group of 102 x 279 lays its items out again with its 17-pixel font, text height T = 20:
    // each item 102 - 10 = 92 wide; free height 279 - 20 - 5 = 254, so 254 div 8 = 31 high with
    // 6 rows left over; the first item (T + 1) + 6 div 2 = 24 rows down.
    void groupItemsAreLaidOutAgain_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Q0") << 0 << QRect(8, 24, 92, 31);
        QTest::newRow("Q1") << 1 << QRect(8, 55, 92, 31);
        QTest::newRow("Q2") << 2 << QRect(8, 86, 92, 31);
        QTest::newRow("Q3") << 3 << QRect(8, 117, 92, 31);
        QTest::newRow("Q4") << 4 << QRect(8, 148, 92, 31);
        QTest::newRow("Q5") << 5 << QRect(8, 179, 92, 31);
        QTest::newRow("Q6") << 6 << QRect(8, 210, 92, 31);
        QTest::newRow("Q7") << 7 << QRect(8, 241, 92, 31);
    }
    void groupItemsAreLaidOutAgain() {
        QFETCH(int, item);
        QFETCH(QRect, place);
        const auto form = makeForm();
        QCOMPARE(form->Sett->item(item)->geometry(), place);
    }

    void pictureKeepsItsPixelsAndTheWindowItsSize() {
        const auto form = makeForm();

        // The picture keeps its own pixels inside the larger control.
        const QImage shown = form->Image1->grab().toImage();
        const QImage& picture = form->Image1->picture();
        const QColor transparent = picture.pixelColor(0, picture.height() - 1);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) != transparent)
                    QCOMPARE(shown.pixelColor(x, y), picture.pixelColor(x, y));

        // The window keeps its outer size, so the larger layout is reached by scrolling.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_COMPARE(form->frameGeometry(), QRect(124, 142, 339, 343));
        QTRY_VERIFY(form->verticalScrollBar()->isVisible());
        QTRY_VERIFY(form->horizontalScrollBar()->isVisible());
    }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
