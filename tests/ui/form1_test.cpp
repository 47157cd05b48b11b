#include "application.h"
#include "check_box.h"
#include "form1.h"
#include "form_design.h"
#include "form_fixture.h"
#include "picture_control.h"
#include "radio_group.h"
#include "readout_label.h"
#include "shape_control.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>

#include <unistd.h>

namespace {

const QColor Red{255, 0, 0};
const QColor Black{0, 0, 0};
const QByteArray DefaultFile = "  16  64   1   8   2  32 128   4\r\nFALSE\r\n";

// The paragraph (194 characters, its one dash a hyphen-minus between spaces), three carriage
// returns with no line feed, and the contact address.
const QString ExpectedHelpText = QStringLiteral(
    "Правая кнопка мыши на сегменте - определение бита, ему соответствующего. Проверок на "
    "совпадение нет! При выходе сохраняется в .sav файл. Окно определений убирается при клике "
    "правой кнопкой мыши.\r\r\rmailto:segmentor@example.org");

// Takes what is written to stderr while it lives.
class StderrCapture {
public:
    StderrCapture() : saved(::dup(STDERR_FILENO)), file(std::tmpfile()) {
        std::cerr.flush();
        ::dup2(::fileno(file), STDERR_FILENO);
    }
    ~StderrCapture() {
        restore();
        std::fclose(file);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    QString text() {
        restore();
        std::rewind(file);
        QByteArray bytes;
        char chunk[256];
        while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file))
            bytes.append(chunk, static_cast<qsizetype>(count));
        return QString::fromLocal8Bit(bytes);
    }

private:
    void restore() {
        if (saved < 0)
            return;
        std::cerr.flush();
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
    }

    int saved;
    std::FILE* file;
};

// Runs `inspect` on the next modal box to open, then closes it with Esc.
void answerNextModalBox(std::function<void(QMessageBox*)> inspect) {
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        inspect(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
}

// Runs `inspect` on the error box once one is open, then closes it with Esc.
void answerErrorBoxWhenOpen(std::function<void(QMessageBox*)> inspect) {
    QTimer::singleShot(10, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->icon() != QMessageBox::Critical) {
            answerErrorBoxWhenOpen(inspect);
            return;
        }
        inspect(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
}

// An object whose handling of a user event fails, as a paint event of a control might.
class FailingHandler : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Paint failed");
        return QObject::event(event);
    }
};

} // namespace

class Form1Test : public QObject, FormFixture {
    Q_OBJECT

    // Which segments the window shows lit, read back from its pixels.
    QList<bool> litOnScreen() {
        const QImage image = form->widget()->grab().toImage();
        QList<bool> lit;
        for (Segment i = 0; i < SegmentCount; ++i) {
            const QRect r = form->segmentShape(i)->geometry();
            lit << (image.pixelColor(r.center()) == Red);
        }
        return lit;
    }

    static QList<bool> litSegments(std::initializer_list<Segment> segments) {
        QList<bool> lit(SegmentCount, false);
        for (Segment s : segments)
            lit[s] = true;
        return lit;
    }

private slots:
    void init() { initForm(); }
    void cleanup() {
        resetForm();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void controlsAreNamedAndPlacedAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("SA") << "SA" << QRect(50, 15, 91, 21);
        QTest::newRow("SB") << "SB" << QRect(145, 30, 21, 71);
        QTest::newRow("SC") << "SC" << QRect(145, 120, 21, 71);
        QTest::newRow("SD") << "SD" << QRect(50, 190, 91, 21);
        QTest::newRow("SE") << "SE" << QRect(25, 120, 21, 71);
        QTest::newRow("SF") << "SF" << QRect(25, 30, 21, 71);
        QTest::newRow("SG") << "SG" << QRect(50, 95, 91, 21);
        QTest::newRow("SH") << "SH" << QRect(180, 190, 21, 21);
        QTest::newRow("Label1") << "Label1" << QRect(10, 255, 131, 36);
        QTest::newRow("Image1") << "Image1" << QRect(215, 205, 106, 106);
        QTest::newRow("CheckBox9") << "CheckBox9" << QRect(155, 260, 56, 26);
        QTest::newRow("Sett") << "Sett" << QRect(260, 15, 66, 181);
    }
    void controlsAreNamedAndPlacedAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        openForm();
        const std::map<QString, QWidget*> controls = designControls(*form);
        QWidget* control = controls.at(name);
        QCOMPARE(control->geometry(), place);
        for (const auto& [otherName, other] : controls)
            if (other != control)
                QVERIFY2(!other->geometry().intersects(place), qPrintable(otherName));
    }

    void windowFrameHasItsDesignedPlaceAndOuterSize() {
        openForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->windowTitle(), QStringLiteral("Сегментор"));
        QTRY_COMPARE(form->frameGeometry(), QRect(124, 142, 339, 343));
        QCOMPARE(form->CheckBox9->text(), QStringLiteral("Invert"));
        QCOMPARE(form->Sett->title(), QStringLiteral("Settings"));
    }

    void settItemsStandInOneColumn() {
        openForm();
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(form->Sett->item(k)->text(), QStringLiteral("Q%1").arg(k));
            QCOMPARE(form->Sett->item(k)->geometry(), QRect(8, 15 + 20 * k, 56, 20));
        }
    }

    void firstViewWithoutSettingsFile() {
        openForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->Label1->text(), QStringLiteral("0. ,   0x00"));
        QVERIFY(!form->CheckBox9->isChecked());
        QVERIFY(form->Sett->isHidden());
        QCOMPARE(form->Sett->itemIndex(), -1);
        QCOMPARE(form->logic().model().SegmentMask, DefaultSegmentMask);
        const QImage image = form->widget()->grab().toImage();
        for (Segment i = 0; i < SegmentCount; ++i) {
            const QRect r = form->segmentShape(i)->geometry();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    QCOMPARE(image.pixelColor(x, y), Black);
        }
    }

    void firstViewWithInvertOnFileAndItsWiring() {
        writeSav("   1   2   4   8  16  32  64 128\r\nTRUE\r\n");
        openForm();
        QCOMPARE(form->Label1->text(), QStringLiteral("255. ,   0xFF"));
        QVERIFY(form->CheckBox9->isChecked());
        QCOMPARE(form->logic().model().SegmentMask,
                 (SegmentMaskTable{1, 2, 4, 8, 16, 32, 64, 128}));
        QCOMPARE(litOnScreen(), litSegments({}));
    }

    // The creation handler starts the digit afresh: the port byte and the open group go, while the
    // wiring and Invert are read again from the file. Setting the box from the file is the
    // program's change, not the user's: the box raises nothing.
    void creationResetsPortByte() {
        writeSav("   1   2   4   8  16  32  64 128\r\nTRUE\r\n");
        openForm();
        form->CheckBox9->setChecked(false);
        press(4, Qt::LeftButton);
        press(4, Qt::RightButton);
        QSignalSpy toggles(form->CheckBox9, &QCheckBox::toggled);
        form->FormCreate();
        QCOMPARE(toggles.count(), 0);
        QCOMPARE(form->logic().model().PortByte, 0);
        QCOMPARE(form->logic().model().SegmentMask,
                 (SegmentMaskTable{1, 2, 4, 8, 16, 32, 64, 128}));
        QVERIFY(form->CheckBox9->isChecked());
        QCOMPARE(form->Label1->text(), QStringLiteral("255. ,   0xFF"));
        QCOMPARE(litOnScreen(), litSegments({}));
        QVERIFY(form->Sett->isHidden());
        QCOMPARE(form->Sett->itemIndex(), -1);
    }

    void leftPressLightsSegmentRedInsideBlackBorder() {
        openForm();
        press(0, Qt::LeftButton);
        QCOMPARE(form->logic().model().PortByte, 16);
        QCOMPARE(form->Label1->text(), QStringLiteral("16. ,   0x10"));
        const QImage image = form->widget()->grab().toImage();
        const QRect r = form->SA->geometry();
        int red = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const bool border =
                    x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
                QCOMPARE(image.pixelColor(x, y), border ? Black : Red);
                red += !border;
            }
        QCOMPARE(red, 89 * 19);
        QCOMPARE(litOnScreen(), litSegments({0}));
    }

    void pressesComposeTheByte_data() {
        QTest::addColumn<QList<int>>("segments");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("readout");
        QTest::newRow("digit two")
            << QList<int>{0, 1, 3, 4, 6} << int(Qt::LeftButton) << "218. ,   0xDA";
        QTest::newRow("middle acts as left")
            << QList<int>{0, 1, 3, 4, 6} << int(Qt::MiddleButton) << "218. ,   0xDA";
        QTest::newRow("all eight")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << int(Qt::LeftButton) << "255. ,   0xFF";
        QTest::newRow("same segment twice")
            << QList<int>{2, 2} << int(Qt::LeftButton) << "0. ,   0x00";
    }
    void pressesComposeTheByte() {
        QFETCH(QList<int>, segments);
        QFETCH(int, button);
        QFETCH(QString, readout);
        openForm();
        for (int s : segments)
            press(s, Qt::MouseButton(button));
        QCOMPARE(form->Label1->text(), readout);
        QVERIFY(form->Sett->isHidden());
    }

    void everyPressOfMultipleClicksCounts() {
        openForm();
        // The second press of a double click reaches the shape as a double-click event.
        press(1, Qt::LeftButton);
        QTest::mouseDClick(form->SB, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(form->logic().model().PortByte, 0);
        press(1, Qt::LeftButton); // the third press of a triple click
        QCOMPARE(form->logic().model().PortByte, 64);
        QCOMPARE(litOnScreen(), litSegments({1}));
    }

    void invertChangesOnlyTheReadout() {
        openForm();
        press(1, Qt::LeftButton);
        form->CheckBox9->setChecked(true);
        QCOMPARE(form->Label1->text(), QStringLiteral("191. ,   0xBF"));
        QCOMPARE(litOnScreen(), litSegments({1}));
        QCOMPARE(form->logic().model().PortByte, 64);
    }

    void rightPressPreselectsTheSegmentsBit_data() {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("item");
        const char* names[] = {"SA", "SB", "SC", "SD", "SE", "SF", "SG", "SH"};
        const int items[] = {4, 6, 0, 3, 1, 5, 7, 2};
        for (int i = 0; i < SegmentCount; ++i)
            QTest::newRow(names[i]) << i << items[i];
    }
    void rightPressPreselectsTheSegmentsBit() {
        QFETCH(int, segment);
        QFETCH(int, item);
        openForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QSignalSpy clicks(form->Sett, &RadioGroup::clicked);
        press(segment, Qt::RightButton);
        QVERIFY(form->Sett->isVisible());
        QCOMPARE(form->Sett->itemIndex(), item);
        QCOMPARE(form->logic().model().SelectedSegment, segment);
        QCOMPARE(form->logic().model().SegmentMask, DefaultSegmentMask);
        QCOMPARE(form->logic().model().PortByte, 0);
        // The window's own preset of the item is no user's choice: the group raises nothing.
        QCOMPARE(clicks.count(), 0);
        // A right double click leaves it as it is.
        QTest::mouseDClick(form->segmentShape(segment), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(form->Sett->isVisible());
        QCOMPARE(form->Sett->itemIndex(), item);
        QCOMPARE(form->logic().model().PortByte, 0);
    }

    void groupMovesToAnotherSegmentWithoutTouchingMasks() {
        openForm();
        press(0, Qt::RightButton);
        press(1, Qt::RightButton);
        QVERIFY(!form->Sett->isHidden());
        QCOMPARE(form->Sett->itemIndex(), 6);
        QCOMPARE(form->logic().model().SegmentMask, DefaultSegmentMask);
        form->Sett->setItemIndex(2);
        QCOMPARE(form->logic().model().SegmentMask[1], 4);
        QCOMPARE(form->logic().model().SegmentMask[0], 16);
        QVERIFY(form->Sett->isHidden());
    }

    void reassigningALitSegmentRedrawsOnlyOnTheNextPress() {
        openForm();
        press(0, Qt::LeftButton);
        press(0, Qt::RightButton);
        form->Sett->setItemIndex(0);
        QCOMPARE(form->logic().model().SegmentMask[0], 1);
        QVERIFY(form->Sett->isHidden());
        // No redraw yet: a still shows lit and the readout keeps 16.
        QCOMPARE(litOnScreen(), litSegments({0}));
        QCOMPARE(form->Label1->text(), QStringLiteral("16. ,   0x10"));
        press(2, Qt::LeftButton);
        QCOMPARE(form->logic().model().PortByte, 17);
        QCOMPARE(litOnScreen(), litSegments({0, 2}));
        press(0, Qt::LeftButton);
        QCOMPARE(form->logic().model().PortByte, 16);
        QCOMPARE(litOnScreen(), litSegments({}));
        QCOMPARE(form->Label1->text(), QStringLiteral("16. ,   0x10"));
    }

    void groupVisibilityFollowsTheActions() {
        openForm();
        press(3, Qt::RightButton);
        form->CheckBox9->setChecked(true);
        QVERIFY(!form->Sett->isHidden()); // Invert redraws and leaves the group open
        QCOMPARE(form->Label1->text(), QStringLiteral("255. ,   0xFF"));
        press(3, Qt::LeftButton);
        QVERIFY(form->Sett->isHidden());
        QCOMPARE(form->logic().model().PortByte, 8);
    }

    void rightPressOnUnusualMaskPreselectsNothing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("mask");
        QTest::newRow("no bit") << QByteArray("0 64 1 8 2 32 128 4\r\nFALSE\r\n") << 0;
        QTest::newRow("two bits") << QByteArray("3 64 1 8 2 32 128 4\r\nFALSE\r\n") << 3;
    }
    void rightPressOnUnusualMaskPreselectsNothing() {
        QFETCH(QByteArray, file);
        QFETCH(int, mask);
        writeSav(file);
        openForm();
        press(0, Qt::RightButton);
        QVERIFY(!form->Sett->isHidden());
        QCOMPARE(form->Sett->itemIndex(), -1);
        QCOMPARE(form->logic().model().SegmentMask[0], mask);
        form->Sett->setItemIndex(5);
        QCOMPARE(form->logic().model().SegmentMask[0], 32);
    }

    void scrollBarsAppearWhenTheClientIsSmallerThanTheControls_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("settShown");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("just fits") << QSize(321, 311) << false << false << false;
        QTest::newRow("one column short") << QSize(320, 311) << false << true << true;
        QTest::newRow("one row short") << QSize(400, 310) << false << false << true;
        QTest::newRow("group needs 326") << QSize(325, 400) << true << true << false;
        QTest::newRow("group fits") << QSize(326, 311) << true << false << false;
        QTest::newRow("enlarged") << QSize(800, 600) << true << false << false;
    }
    void scrollBarsAppearWhenTheClientIsSmallerThanTheControls() {
        QFETCH(QSize, size);
        QFETCH(bool, settShown);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        openForm();
        if (settShown)
            press(0, Qt::RightButton);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->resize(size);
        QTRY_COMPARE(form->horizontalScrollBar()->isVisible(), horizontal);
        QTRY_COMPARE(form->verticalScrollBar()->isVisible(), vertical);
        QCOMPARE(form->SA->geometry(), QRect(50, 15, 91, 21));
    }

    void keyboardAssignsABitThroughTheGroup() {
        openForm();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->CheckBox9);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(form->CheckBox9->isChecked());
        QCOMPARE(form->Label1->text(), QStringLiteral("255. ,   0xFF"));

        press(6, Qt::RightButton); // g on Q7
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(form->Sett->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // wraps to Q0
        QCOMPARE(form->logic().model().SegmentMask[6], 1);
        QVERIFY(form->Sett->isHidden());
        QCOMPARE(QApplication::focusWidget(), form.get()); // the window itself, no control
        QTest::keyClick(form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->CheckBox9);

        press(6, Qt::RightButton); // g now on Q0
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Sett->item(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // wraps to Q7
        QCOMPARE(form->logic().model().SegmentMask[6], 128);
        QCOMPARE(QApplication::focusWidget(), form.get());
        QTest::keyClick(form.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->CheckBox9);
    }

    // A right press that moves the group's check makes the choice inside it, and the choice hides
    // the group before the press shows it again: an item that had the focus loses it to the window.
    // A press that leaves the check where it was, or takes it off, chooses nothing.
    void rightPressThatChoosesTakesTheFocusFromTheGroup_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("focus");
        QTest::newRow("another segment's bit") << QByteArray() << 1 << 6 << "window";
        QTest::newRow("the same bit again") << QByteArray() << 0 << 4 << "Q4";
        QTest::newRow("a bit shared with another segment")
            << QByteArray("16 16 1 8 2 32 128 4\r\nFALSE\r\n") << 1 << 4 << "Q4";
        QTest::newRow("a segment without a bit")
            << QByteArray("16 0 1 8 2 32 128 4\r\nFALSE\r\n") << 1 << -1 << "Q4";
    }
    void rightPressThatChoosesTakesTheFocusFromTheGroup() {
        QFETCH(QByteArray, file);
        QFETCH(int, segment);
        QFETCH(int, item);
        QFETCH(QString, focus);
        if (!file.isEmpty())
            writeSav(file);
        openForm();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        press(0, Qt::RightButton); // a on Q4
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Sett->item(4));

        press(segment, Qt::RightButton);
        QVERIFY(form->Sett->isVisible());
        QCOMPARE(form->Sett->itemIndex(), item);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        const auto* focusedItem = qobject_cast<QRadioButton*>(focused);
        QCOMPARE(focused == form.get() ? QStringLiteral("window")
                 : focusedItem         ? focusedItem->text()
                                       : QString::fromLatin1(focused->metaObject()->className()),
                 focus);
    }

    void closingSavesTheWiringAndInvert() {
        writeSav("junk");
        openForm();
        press(7, Qt::RightButton);
        form->Sett->setItemIndex(7); // h moves to Q7
        form->CheckBox9->setChecked(true);
        form->close();
        QCOMPARE(readSav(), QByteArray("   0   0   0   0   0   0   0 128\r\nTRUE\r\n"));
    }

    void closingWithoutChangesWritesTheFileAnew() {
        openForm();
        QVERIFY(!QFile::exists(savPath()));
        form->close();
        QCOMPARE(readSav(), DefaultFile);
    }

    // Were the path asked again at close, a replaced executable or a folder that became writable
    // in between would send the wiring to another file than the one read at start.
    void closingWritesTheFileReadAtStart() {
        writeSav("   1   2   4   8  16  32  64 128\r\nFALSE\r\n");
        const std::string atStart = savPath().toStdString();
        const std::string later = dir->filePath(QStringLiteral("later.sav")).toStdString();
        int asked = 0;
        form = std::make_unique<TForm1>([&] { return asked++ == 0 ? atStart : later; });
        QCOMPARE(form->logic().model().SegmentMask[7], 128);
        form->CheckBox9->setChecked(true);
        form->close();
        QCOMPARE(asked, 1);
        QCOMPARE(readSav(), QByteArray("   1   2   4   8  16  32  64 128\r\nTRUE\r\n"));
        QVERIFY(!QFile::exists(QString::fromStdString(later)));
    }

    // The window shows no message about its settings file; what went wrong goes to stderr as
    // one line with the path and the reason. A missing file and a repaired one say nothing.
    void settingsFaultsGoToStderrOnly_data() {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("atClose");
        QTest::newRow("no file") << ""
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("a repaired file") << "LF-only lines"
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("a file in the way of the folder")
            << "file"
            << "plain/segmentor.sav"
            << ""
            << "cannot save the wiring to %1: Not a directory";
        QTest::newRow("a folder in the file's place")
            << "folder"
            << "segmentor.sav"
            << "cannot read %1: not a regular file"
            << "cannot save the wiring to %1: not a regular file";
        QTest::newRow("a read-only file") << "read-only"
                                          << "segmentor.sav"
                                          << ""
                                          << "cannot save the wiring to %1: Permission denied";
    }

    void settingsFaultsGoToStderrOnly() {
        QFETCH(QString, make);
        QFETCH(QString, below);
        QFETCH(QString, atStart);
        QFETCH(QString, atClose);
        const QString path = below.isEmpty() ? savPath() : dir->filePath(below);
        if (make == "LF-only lines") {
            writeSav("1 2 3 4 5 6 7 8\nTRUE\n");
        } else if (make == "file") {
            QFile plain(dir->filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        } else if (make == "folder") {
            QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("segmentor.sav")));
        } else if (make == "read-only") {
            writeSav(DefaultFile);
            QVERIFY(QFile::setPermissions(savPath(), QFileDevice::ReadOwner));
        }
        const auto line = [&](const QString& text) {
            return text.isEmpty() ? QString()
                                  : QString::fromLocal8Bit(program_invocation_short_name) + ": " +
                                        text.arg(path) + '\n';
        };
        StderrCapture started;
        const std::string file = path.toStdString();
        form = std::make_unique<TForm1>([file] { return file; });
        QCOMPARE(started.text(), line(atStart));
        StderrCapture closed;
        form->close();
        QCOMPARE(closed.text(), line(atClose));
    }

    // The byte the readout shows goes to the board's connection from the window's creation on,
    // complemented under Invert, at each change and only then: a choice in Settings, which does
    // not redraw, sends nothing new.
    void readoutChangesGoToTheBoard_data() {
        QTest::addColumn<QByteArray>("sav");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QList<int>>("bytes");
        QTest::newRow("at creation") << QByteArray() << QStringList() << QList<int>{0x00};
        QTest::newRow("Invert read at start: its complement first")
            << QByteArray("  16  64   1   8   2  32 128   4\r\nTRUE\r\n") << QStringList()
            << QList<int>{0xFF};
        QTest::newRow("presses") << QByteArray() << QStringList{"a", "b", "b"}
                                 << QList<int>{0x00, 0x10, 0x50, 0x10};
        QTest::newRow("Invert") << QByteArray() << QStringList{"b", "invert", "invert"}
                                << QList<int>{0x00, 0x40, 0xBF, 0x40};
        QTest::newRow("a bit chosen, then a press")
            << QByteArray() << QStringList{"a", "right a", "Q0", "c"}
            << QList<int>{0x00, 0x10, 0x11};
    }
    void readoutChangesGoToTheBoard() {
        QFETCH(QByteArray, sav);
        QFETCH(QStringList, actions);
        QFETCH(QList<int>, bytes);
        if (!sav.isEmpty())
            writeSav(sav);
        const std::string path = savPath().toStdString();
        FormConnections connections = Application::formConnections([path] { return path; });
        QList<int> shown;
        connections.readoutShown = [&shown](std::uint8_t byte) {
            if (shown.isEmpty() || shown.back() != byte)
                shown << byte;
        };
        form = std::make_unique<TForm1>(std::move(connections));
        for (const QString& action : actions) {
            if (action == "invert")
                form->CheckBox9->click();
            else if (action.startsWith("right "))
                press(action.back().unicode() - 'a', Qt::RightButton);
            else if (action.startsWith('Q'))
                QTest::mouseClick(form->Sett->item(action.back().digitValue()), Qt::LeftButton);
            else
                press(action.back().unicode() - 'a', Qt::LeftButton);
        }
        QCOMPARE(shown, bytes);
    }

    void pictureClickShowsHelpBox() {
        openForm();
        QString title;
        QString text;
        answerNextModalBox([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
        });
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(103, 103));
        QCOMPARE(title, QCoreApplication::applicationName());
        // Each carriage return starts a line, so the address stands two empty lines below.
        QCOMPARE(text, QString(ExpectedHelpText).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }

    void helpTextIsExact() { QCOMPARE(QString::fromUtf8(HelpText), ExpectedHelpText); }

    void errorInCreationIsShownAndTheWindowStillOpens() {
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        answerNextModalBox([&](QMessageBox* box) {
            text = box->text();
            icon = box->icon();
        });
        form = std::make_unique<TForm1>(
            []() -> std::string { throw std::runtime_error("Settings unavailable"); });
        QCOMPARE(text, QStringLiteral("Settings unavailable."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(form->Label1->text(), QStringLiteral("Label1")); // the redraw was skipped
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void errorEscapingAHandlerIsShownAndTheProgramCarriesOn() {
        openForm();
        connect(form->SC, &ShapeControl::mouseDown, form.get(),
                [](Qt::MouseButton) { throw std::runtime_error("Port busy"); });
        QString title;
        QString text;
        answerNextModalBox([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
        });
        QTest::mousePress(form->SC, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(text, QStringLiteral("Port busy."));
        QCOMPARE(title, QCoreApplication::applicationName());
        press(0, Qt::LeftButton);
        QCOMPARE(form->Label1->text(), QStringLiteral("17. ,   0x11"));
    }

    // The error reaches the error box while the help box's loop runs; it waits for the help box.
    void errorEscapingInsideTheHelpBoxIsShownAfterIt() {
        openForm();
        FailingHandler failing;
        QStringList seen;
        answerNextModalBox([&](QMessageBox* help) {
            seen << QStringLiteral("help box");
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&failing, &event);
            seen << (QApplication::activeModalWidget() == help ? QStringLiteral("still help box")
                                                               : QStringLiteral("another box"));
            answerErrorBoxWhenOpen([&](QMessageBox* error) { seen << error->text(); });
        });
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(seen, (QStringList{"help box", "still help box", "Paint failed."}));
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    Form1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "form1_test.moc"
