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

void ResourcesTest::iconIsA16ColourImageWithMask() {
    const QByteArray ico = resource(QStringLiteral(":/resources/mainicon.ico"));
    QVERIFY(ico.size() > 22 + 40);
    QCOMPARE(word(ico, 2), 1);
    QCOMPARE(word(ico, 4), 1);
    QCOMPARE(quint8(ico.at(6)), 32);
    QCOMPARE(quint8(ico.at(7)), 32);
    QCOMPARE(quint8(ico.at(8)), 16);
    const int image = dword(ico, 18);
    QCOMPARE(dword(ico, image + 8), 2 * 32);
    QCOMPARE(word(ico, image + 14), 4);

    const QImage icon(QStringLiteral(":/resources/mainicon.ico"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(16, 16).alpha(), 255);
    QVERIFY(!QIcon(QStringLiteral(":/resources/mainicon.ico")).isNull());
}

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
