#include "application.h"
#include "check_box.h"
#include "form1.h"
#include "form_fixture.h"
#include "picture_control.h"
#include "radio_group.h"
#include "readout_label.h"
#include "shape_control.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

QAccessibleInterface* accessible(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}

// Closes the first modal message box to open, once it is open, and keeps its first line.
void readNextBox(QString* firstLine) {
    QTimer::singleShot(10, [firstLine] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            readNextBox(firstLine);
            return;
        }
        *firstLine = box->text().section(QLatin1Char('\n'), 0, 0);
        box->accept();
    });
}

} // namespace

// What a screen reader finds in the window, asked through Qt's accessibility interface.
class AccessibilityTest : public QObject, FormFixture {
    Q_OBJECT

private slots:
    void init() {
        initForm();
        openForm();
    }
    void cleanup() { resetForm(); }

    void segmentsAreButtonsNamedForTheirLetterAndPlace_data() {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("name");
        QTest::newRow("a") << 0 << "Сегмент a, верхний";
        QTest::newRow("b") << 1 << "Сегмент b, правый верхний";
        QTest::newRow("c") << 2 << "Сегмент c, правый нижний";
        QTest::newRow("d") << 3 << "Сегмент d, нижний";
        QTest::newRow("e") << 4 << "Сегмент e, левый нижний";
        QTest::newRow("f") << 5 << "Сегмент f, левый верхний";
        QTest::newRow("g") << 6 << "Сегмент g, средний";
        QTest::newRow("h, the point") << 7 << "Сегмент h, точка";
    }
    void segmentsAreButtonsNamedForTheirLetterAndPlace() {
        QFETCH(int, segment);
        QFETCH(QString, name);
        QAccessibleInterface* shape = accessible(form->segmentShape(segment));
        QVERIFY(shape);
        QCOMPARE(shape->role(), QAccessible::Button);
        QCOMPARE(shape->text(QAccessible::Name), name);
        QVERIFY(shape->state().checkable);
        QVERIFY(!shape->state().checked);
        QCOMPARE(shape->parent()->object(), form->widget());
    }

    // Segments a and b share bit 4 here, so a press on a lights both; c stays dark.
    void checkedStateSaysWhichSegmentsAreLit() {
        resetForm();
        writeSav("16 16 1 8 2 32 128 4\r\nFALSE\r\n");
        openForm();
        press(0, Qt::LeftButton);
        QList<bool> checked;
        for (Segment i = 0; i < SegmentCount; ++i)
            checked << accessible(form->segmentShape(i))->state().checked;
        QCOMPARE(checked, (QList<bool>{true, true, false, false, false, false, false, false}));
        press(1, Qt::LeftButton);
        QVERIFY(!accessible(form->SA)->state().checked);
        QVERIFY(!accessible(form->SB)->state().checked);
    }

    void segmentPressActionActsAsALeftPress() {
        QAccessibleActionInterface* actions = accessible(form->SD)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(form->logic().model().PortByte, 8);
        QVERIFY(accessible(form->SD)->state().checked);
        QCOMPARE(form->Label1->text(), QStringLiteral("8. ,   0x08"));
    }

    void readoutIsStaticTextWhoseValueIsTheReadout() {
        QAccessibleInterface* readout = accessible(form->Label1);
        QCOMPARE(readout->role(), QAccessible::StaticText);
        QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("Код для порта"));
        QCOMPARE(readout->text(QAccessible::Value), QStringLiteral("0. ,   0x00"));
        press(6, Qt::LeftButton);
        QCOMPARE(readout->text(QAccessible::Value), QStringLiteral("128. ,   0x80"));
        form->CheckBox9->setChecked(true);
        QCOMPARE(readout->text(QAccessible::Value), QStringLiteral("127. ,   0x7F"));
    }

    // What the AT-SPI test cannot see: where each character of the code stands on the screen, for
    // the screen readers' review of the window and for magnifiers, and back.
    void readoutCharactersLieWhereTheyAreDrawn() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        press(1, Qt::LeftButton);
        QAccessibleTextInterface* text = accessible(form->Label1)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 12);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("64. ,   0x40"));
        const QRect label(form->Label1->mapToGlobal(QPoint(0, 0)), form->Label1->size());
        int previousLeft = label.left() - 1;
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(label.contains(character), qPrintable(QString::number(offset)));
            QVERIFY(character.left() > previousLeft);
            previousLeft = character.left();
            if (!character.isEmpty())
                QCOMPARE(text->offsetAtPoint(character.center()), offset);
        }
        QCOMPARE(text->characterRect(text->characterCount()), QRect());
        QCOMPARE(text->offsetAtPoint(label.topLeft()), -1);
    }

    void pictureIsAButtonThatOpensTheHelp() {
        QAccessibleInterface* picture = accessible(form->Image1);
        QCOMPARE(picture->role(), QAccessible::Button);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Справка"));
        QCOMPARE(picture->text(QAccessible::Description),
                 QStringLiteral("https://segmentor.example.org"));
        QString opened;
        readNextBox(&opened);
        picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(opened.startsWith(QStringLiteral("Правая кнопка мыши на сегменте")));
    }

    // The check box and the group keep their English captions as their names.
    void invertIsACheckBox() {
        QAccessibleInterface* invert = accessible(form->CheckBox9);
        QCOMPARE(invert->role(), QAccessible::CheckBox);
        QCOMPARE(invert->text(QAccessible::Name), QStringLiteral("Invert"));
        QVERIFY(!invert->state().checked);
        form->CheckBox9->setChecked(true);
        QVERIFY(invert->state().checked);
    }

    void groupAndItemsAreRadioButtons() {
        press(0, Qt::RightButton); // a is on Q4
        QAccessibleInterface* group = accessible(form->Sett);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Settings"));
        QStringList items;
        for (int k = 0; k < 8; ++k) {
            QAccessibleInterface* item = accessible(form->Sett->item(k));
            QCOMPARE(item->role(), QAccessible::RadioButton);
            QCOMPARE(item->parent()->object(), form->Sett);
            items << item->text(QAccessible::Name) + (item->state().checked ? " checked" : "");
        }
        QCOMPARE(items, (QStringList{"Q0", "Q1", "Q2", "Q3", "Q4 checked", "Q5", "Q6", "Q7"}));
    }

    void windowIsNamedByItsCaption() {
        QCOMPARE(accessible(form.get())->text(QAccessible::Name), QStringLiteral("Сегментор"));
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
