#include "check_box.h"
#include "form1.h"
#include "picture_control.h"
#include "radio_group.h"
#include "readout_label.h"
#include "shape_control.h"

#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Runs on a screen of 144 logical dots per inch, one and a half times the design resolution.
class ScalingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    static int scaledEdge(int edge, double scale) {
        return static_cast<int>(std::lround(edge * scale));
    }

private slots:
    void layoutGrowsWithTheWindowFont() {
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 144.0);
        const std::string path = dir.filePath(QStringLiteral("segmentor.sav")).toStdString();
        TForm1 form([path] { return path; });

        const int fontPixels = form.font().pixelSize();
        QCOMPARE(fontPixels, 17); // 11 pixels at 96 dpi, rounded
        QFont designFont = form.font();
        designFont.setPixelSize(11);
        const double scale =
            double(QFontMetrics(form.font()).height()) / QFontMetrics(designFont).height();
        QVERIFY(scale > 1.3);

        const QList<std::pair<QWidget*, QRect>> design{
            {form.SA, {50, 15, 91, 21}},         {form.SB, {145, 30, 21, 71}},
            {form.SH, {180, 190, 21, 21}},       {form.Label1, {10, 255, 131, 36}},
            {form.Image1, {215, 205, 106, 106}}, {form.CheckBox9, {155, 260, 56, 26}},
            {form.Sett, {260, 15, 66, 181}}};
        for (const auto& [control, place] : design) {
            const QRect r = control->geometry();
            QCOMPARE(r.left(), scaledEdge(place.left(), scale));
            QCOMPARE(r.top(), scaledEdge(place.top(), scale));
            QCOMPARE(r.left() + r.width(), scaledEdge(place.left() + place.width(), scale));
            QCOMPARE(r.top() + r.height(), scaledEdge(place.top() + place.height(), scale));
        }
        QCOMPARE(form.Label1->font().pixelSize(), scaledEdge(11, scale));

        // The items follow the group's rule again for its new size and font.
        const int textHeight = QFontMetrics(form.Sett->font()).height();
        const int freeHeight = form.Sett->height() - textHeight - 5;
        const int itemHeight = freeHeight / 8;
        const int topMargin = textHeight + 1 + (freeHeight % 8) / 2;
        for (int k = 0; k < 8; ++k)
            QCOMPARE(form.Sett->item(k)->geometry(),
                     QRect(8, topMargin + k * itemHeight, form.Sett->width() - 10, itemHeight));

        // The picture keeps its own pixels inside the larger control.
        const QImage shown = form.Image1->grab().toImage();
        const QImage& picture = form.Image1->picture();
        const QColor transparent = picture.pixelColor(0, picture.height() - 1);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) != transparent)
                    QCOMPARE(shown.pixelColor(x, y), picture.pixelColor(x, y));

        // The window keeps its outer size, so the larger layout is reached by scrolling.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.frameGeometry(), QRect(124, 142, 339, 343));
        QTRY_VERIFY(form.verticalScrollBar()->isVisible());
        QTRY_VERIFY(form.horizontalScrollBar()->isVisible());
    }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
