#include "application.h"
#include "check_box.h"
#include "form1.h"
#include "form_fixture.h"
#include "picture_control.h"
#include "radio_group.h"
#include "readout_label.h"
#include "shape_control.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A press on a segment must repaint the controls whose look it changed and nothing else. The shapes
// and the readout paint their whole rectangle opaquely, so Qt has no reason to paint the client
// area or the window beneath them. Only a control that disappears uncovers anything: when the
// port-bit group hides, the client area repaints the background under it, and as the scroll range
// then shrinks from 326 to 321 columns, the viewport repaints the strip that the client area gives
// up. The controls that did not change must not repaint for that.
class RepaintTest : public QObject, FormFixture {
    Q_OBJECT

    QHash<QObject*, int> paints;

    void showForm(const QByteArray& settings) {
        if (!settings.isEmpty())
            writeSav(settings);
        openForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Lets every pending update request be delivered, and anything it may set off. The last pass
    // runs after the wait, when the update timer is due even if the machine kept the test waiting.
    static void settle() {
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }

    void countPaints() {
        paints.clear();
        form->installEventFilter(this);
        for (QWidget* widget : form->findChildren<QWidget*>())
            widget->installEventFilter(this);
    }

    QString nameOf(QObject* widget) const {
        const QHash<QObject*, QString> names{{form->SA, "SA"},
                                             {form->SB, "SB"},
                                             {form->SC, "SC"},
                                             {form->SD, "SD"},
                                             {form->SE, "SE"},
                                             {form->SF, "SF"},
                                             {form->SG, "SG"},
                                             {form->SH, "SH"},
                                             {form->Label1, "Label1"},
                                             {form->Image1, "Image1"},
                                             {form->CheckBox9, "CheckBox9"},
                                             {form->Sett, "Sett"},
                                             {form->widget(), "client"},
                                             {form->viewport(), "viewport"},
                                             {form.get(), "window"}};
        return names.value(widget, QString::fromLatin1(widget->metaObject()->className()));
    }

    QStringList repainted() const {
        QStringList names;
        for (auto it = paints.cbegin(); it != paints.cend(); ++it)
            names << (it.value() == 1 ? nameOf(it.key())
                                      : nameOf(it.key()) + " x" + QString::number(it.value()));
        names.sort();
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }

private slots:
    void init() { initForm(); }
    void cleanup() {
        resetForm();
        paints.clear();
    }

    void pressRepaintsOnlyWhatChanged_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QList<int>>("leftBefore");
        QTest::addColumn<int>("rightBefore");
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("expected");
        const QByteArray defaults;
        const int none = -1;
        QTest::newRow("a lights") << defaults << QList<int>{} << none << 0 << int(Qt::LeftButton)
                                  << QStringList{"Label1", "SA"};
        QTest::newRow("a darkens again") << defaults << QList<int>{0} << none << 0
                                         << int(Qt::LeftButton) << QStringList{"Label1", "SA"};
        QTest::newRow("among lit segments") << defaults << QList<int>{1, 2, 6} << none << 3
                                            << int(Qt::LeftButton) << QStringList{"Label1", "SD"};
        QTest::newRow("middle press on the point")
            << defaults << QList<int>{} << none << 7 << int(Qt::MiddleButton)
            << QStringList{"Label1", "SH"};
        QTest::newRow("segments sharing a bit change together")
            << QByteArray("16 16 1 8 2 32 128 4\r\nFALSE\r\n") << QList<int>{} << none << 0
            << int(Qt::LeftButton) << QStringList{"Label1", "SA", "SB"};
        QTest::newRow("a segment without a bit changes nothing")
            << QByteArray("0 64 1 8 2 32 128 4\r\nFALSE\r\n") << QList<int>{} << none << 0
            << int(Qt::LeftButton) << QStringList{};
        QTest::newRow("hiding the group uncovers the client area")
            << defaults << QList<int>{} << 0 << 1 << int(Qt::LeftButton)
            << QStringList{"Label1", "SB", "client", "viewport"};
    }
    void pressRepaintsOnlyWhatChanged() {
        QFETCH(QByteArray, settings);
        QFETCH(QList<int>, leftBefore);
        QFETCH(int, rightBefore);
        QFETCH(int, segment);
        QFETCH(int, button);
        QFETCH(QStringList, expected);
        showForm(settings);
        for (int s : leftBefore)
            press(s, Qt::LeftButton);
        if (rightBefore >= 0)
            press(rightBefore, Qt::RightButton);
        settle();

        countPaints();
        press(segment, Qt::MouseButton(button));
        settle();
        QCOMPARE(repainted().join(", "), expected.join(", "));
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    RepaintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "repaint_test.moc"
