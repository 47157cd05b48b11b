#include "application.h"
#include "form1.h"
#include "radio_group.h"
#include "shape_control.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Once the program has been told to quit it runs no further event loop, so this has an executable
// of its own.
class SessionEndTest : public QObject {
    Q_OBJECT

private slots:
    void sessionEndQuitsWithoutSaving() {
        QTemporaryDir dir;
        const QString sav = dir.filePath(QStringLiteral("segmentor.sav"));
        const std::string path = sav.toStdString();
        TForm1 form([path] { return path; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mousePress(form.SA, Qt::RightButton, {}, QPoint(5, 5));
        form.Sett->setItemIndex(0);

        QEvent quit(QEvent::Quit); // what the session manager sends when the session ends
        QCoreApplication::sendEvent(qApp, &quit);

        QVERIFY(form.isVisible());
        QVERIFY(!QFile::exists(sav));
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    SessionEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "session_end_test.moc"
