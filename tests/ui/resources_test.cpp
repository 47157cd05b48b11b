#include "resource_image.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 word(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

qint32 dword(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void pictureIsAnUncompressedTrueColourBitmap();
    void iconIsA16ColourImageWithMask();
    void readsByTheFormatNamed_data();
    void readsByTheFormatNamed();
};

void ResourcesTest::pictureIsAnUncompressedTrueColourBitmap() {
    const QByteArray bmp = resource(QStringLiteral(":/resources/picture.bmp"));
    QVERIFY(bmp.size() > 54);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(dword(bmp, 18), 107);
    QCOMPARE(dword(bmp, 22), 101);
    QCOMPARE(word(bmp, 28), 24);
    QCOMPARE(dword(bmp, 30), 0);

    // Black is the transparent colour: the bottom-left pixel and the whole last column hold it.
    const QImage picture(QStringLiteral(":/resources/picture.bmp"));
    QCOMPARE(picture.size(), QSize(107, 101));
    QCOMPARE(picture.pixelColor(0, 100), QColor(Qt::black));
    for (int y = 0; y < picture.height(); ++y)
        QCOMPARE(picture.pixelColor(106, y), QColor(Qt::black));
}

// An indexed PNG: the standard 16 colours in their usual order, then one fully transparent entry
// for the mask; Qt reads it without an image plug-in.
void ResourcesTest::iconIsA16ColourImageWithMask() {
    const QByteArray png = resource(QStringLiteral(":/resources/mainicon.png"));
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // IHDR: width, height, bit depth 8, colour type 3 (indexed).
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(png.mid(16, 10), QByteArray("\0\0\0\x20\0\0\0\x20\x08\x03", 10));

    const qsizetype plte = png.indexOf("PLTE");
    QVERIFY(plte > 0);
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + plte - 4), 17u * 3);
    const QByteArray standard16 =
        QByteArray::fromHex("000000800000008000808000000080800080008080c0c0c0"
                            "808080ff000000ff00ffff000000ffff00ff00ffffffffff");
    QCOMPARE(png.mid(plte + 4, 48), standard16);
    const qsizetype trns = png.indexOf("tRNS");
    QVERIFY(trns > 0);
    QCOMPARE(png.mid(trns + 4, 17), QByteArray(16, '\xff') + QByteArray(1, '\0'));

    const QImage icon(QStringLiteral(":/resources/mainicon.png"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);   // a rounded corner
    QCOMPARE(icon.pixelColor(31, 31).alpha(), 0); // the opposite one
    QCOMPARE(icon.pixelColor(16, 16).alpha(), 255);
    QCOMPARE(icon.pixelColor(0, 16), QColor(0x80, 0x80, 0x80)); // the grey rim
    QVERIFY(!QIcon(QStringLiteral(":/resources/mainicon.png")).isNull());
}

// resourceImage never guesses: the named format's reader alone reads the file, so a picture read
// under another format's name comes out empty rather than through a plug-in.
void ResourcesTest::readsByTheFormatNamed_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the picture") << ":/resources/picture.bmp" << QByteArray("bmp")
                                 << QSize(107, 101);
    QTest::newRow("the icon") << ":/resources/mainicon.png" << QByteArray("png") << QSize(32, 32);
    QTest::newRow("the icon named as a bitmap")
        << ":/resources/mainicon.png" << QByteArray("bmp") << QSize(0, 0);
    QTest::newRow("the picture named as a PNG")
        << ":/resources/picture.bmp" << QByteArray("png") << QSize(0, 0);
}

void ResourcesTest::readsByTheFormatNamed() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    const QImage image = resourceImage(path, format.constData());
    QCOMPARE(image.size(), size);
    if (!size.isEmpty())
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 QImage(path).convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
