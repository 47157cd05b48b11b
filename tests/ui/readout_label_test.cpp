#include "readout_label.h"

#include <QFontMetrics>
#include <QTest>

namespace {

const QColor background(0xE0, 0xDF, 0xE3);

// The smallest rectangle holding every pixel that differs from the background.
QRect inkBounds(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class ReadoutLabelTest : public QObject {
    Q_OBJECT
private slots:
    void drawsOneCentredLine_data();
    void drawsOneCentredLine();
};

void ReadoutLabelTest::drawsOneCentredLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wider");
    QTest::newRow("shortest readout") << QStringLiteral("0. ,   0x00") << false;
    QTest::newRow("longest readout") << QStringLiteral("255. ,   0xFF") << false;
    QTest::newRow("wider than the label")
        << QStringLiteral("255. ,   0xFF 255. ,   0xFF 255. ,   0xFF") << true;
}

void ReadoutLabelTest::drawsOneCentredLine() {
    QFETCH(QString, text);
    QFETCH(bool, wider);
    ReadoutLabel label;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.resize(131, 36);
    label.setText(text);

    const QImage image = label.grab().toImage();
    const QFontMetrics metrics(font);
    const QRect ink = inkBounds(image);
    QCOMPARE(image.size(), QSize(131, 36));
    QCOMPARE(metrics.horizontalAdvance(text) > label.width(), wider);

    // One line: all ink lies within the text height below the line's top, and the glyphs' tops
    // sit where the font puts them on that line.
    const int top = (label.height() - metrics.height()) / 2;
    const QRect glyphs = metrics.tightBoundingRect(text);
    QVERIFY2(ink.top() >= top && ink.bottom() < top + metrics.height(),
             qPrintable(QStringLiteral("ink rows %1..%2").arg(ink.top()).arg(ink.bottom())));
    QVERIFY(qAbs(ink.top() - (top + metrics.ascent() + glyphs.top())) <= 1);

    if (wider) {
        // Cut at both edges, give or take the gap between two glyphs.
        QVERIFY(ink.left() <= 2);
        QVERIFY(ink.right() >= label.width() - 3);
    } else {
        const int leftMargin = ink.left();
        const int rightMargin = label.width() - 1 - ink.right();
        QVERIFY2(qAbs(leftMargin - rightMargin) <= 1,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
    }
}

QTEST_MAIN(ReadoutLabelTest)
#include "readout_label_test.moc"
