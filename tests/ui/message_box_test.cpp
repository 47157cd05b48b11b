/*
 * Tests MessageBox while its modal loop is running. MessageBox::show holds its caller until the
 * box is closed, so each test first arms whenOpen, whose timer fires inside that loop and acts on
 * the open box. What the action finds goes into locals of the test, captured by reference, and is
 * compared once show has returned. showAndRead wraps these steps for the tests that just look at a
 * box; the closing and queueing tests arm whenOpen themselves.
 */
#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs action on the message box as soon as it is open. A box that is still open a while after
// the action is closed by force, so that a failing test cannot hang; closedByForce tells.
void whenOpen(const std::function<void(MessageBox*)>& action, bool* closedByForce) {
    // Arming comes before show, so the first tick may find no box; the lambda then arms itself
    // again every 10 ms. It holds a copy of action, because the reference parameter may be gone by
    // then, but closedByForce is a bare pointer and its target must outlive the box.
    QTimer::singleShot(10, [action, closedByForce] {
        auto* box = qobject_cast<MessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            whenOpen(action, closedByForce);
            return;
        }
        action(box);
        // With box as the context object, Qt drops this call if the box is destroyed within the
        // 2000 ms, so the lambda never runs on a dead pointer.
        QTimer::singleShot(2000, box, [box, closedByForce] {
            *closedByForce = true;
            box->done(0);
        });
    });
}

// What the open box showed.
struct Seen {
    QString title;
    QString text;
    // Starts as something other than PlainText, so a box that was never read fails the format
    // comparison.
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefaultAndEscape = false;
    // Includes the window decoration, which width leaves out.
    QRect frame;
    int width = 0;
    bool wrapped = false;
};

Seen showAndRead(QWidget* parent, const QString& caption, const QString& text,
                 MessageBox::Icon icon) {
    Seen seen;
    bool closedByForce = false;
    whenOpen(
        [&seen](MessageBox* box) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.format = box->textFormat();
            seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                seen.buttons.append(button->text());
            // The size test comes first, so first() is not called on an empty list.
            seen.okIsDefaultAndEscape = box->buttons().size() == 1 &&
                                        box->defaultButton() == box->buttons().first() &&
                                        box->escapeButton() == box->buttons().first();
            seen.frame = box->frameGeometry();
            seen.width = box->width();
            // This is the object name QMessageBox gives its text label. If the lookup finds
            // nothing, wrapped stays false and the wrapping test fails.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                seen.wrapped = label->wordWrap();
            box->accept();
        },
        &closedByForce);
    MessageBox::show(parent, caption, text, icon);
    return seen;
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void showsCaptionTextAndOneButton_data();
    void showsCaptionTextAndOneButton();
    void breaksLinesAtCarriageReturns_data();
    void breaksLinesAtCarriageReturns();
    void wrapsLongTextAndSitsInTheScreenCentre();
    void closes_data();
    void closes();
    void opensOneBoxAtATime();
};

void MessageBoxTest::showsCaptionTextAndOneButton_data() {
    QTest::addColumn<MessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shown");
    QTest::newRow("help box") << MessageBox::Icon::None << QMessageBox::NoIcon;
    QTest::newRow("error box") << MessageBox::Icon::Error << QMessageBox::Critical;
}

void MessageBoxTest::showsCaptionTextAndOneButton() {
    QFETCH(MessageBox::Icon, icon);
    QFETCH(QMessageBox::Icon, shown);

    const Seen seen = showAndRead(nullptr, QStringLiteral("Segmentor"),
                                  QStringLiteral("Division by zero."), icon);

    QCOMPARE(seen.title, QStringLiteral("Segmentor"));
    QCOMPARE(seen.text, QStringLiteral("Division by zero."));
    QCOMPARE(seen.icon, shown);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(seen.okIsDefaultAndEscape);
}

void MessageBoxTest::breaksLinesAtCarriageReturns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Each lone carriage return becomes one line feed, so three give three. In the next row the
    // pair \r\n counts as a single break, giving one line feed and not two.
    QTest::newRow("three carriage returns")
        << QStringLiteral("Help.\r\r\rmailto:someone@example.org")
        << QStringLiteral("Help.\n\n\nmailto:someone@example.org");
    QTest::newRow("carriage return and line feed")
        << QStringLiteral("one\r\ntwo") << QStringLiteral("one\ntwo");
    QTest::newRow("markup stays text")
        << QStringLiteral("<b>bold</b>\r&amp;") << QStringLiteral("<b>bold</b>\n&amp;");
}

void MessageBoxTest::breaksLinesAtCarriageReturns() {
    QFETCH(QString, text);
    QFETCH(QString, shown);

    const Seen seen =
        showAndRead(nullptr, QStringLiteral("Segmentor"), text, MessageBox::Icon::None);

    QCOMPARE(seen.text, shown);
    // text() returns the same string however it is drawn, so the format is what shows that tags
    // and entities appear literally.
    QCOMPARE(seen.format, Qt::PlainText);
}

void MessageBoxTest::wrapsLongTextAndSitsInTheScreenCentre() {
    QWidget owner;
    // The owner's centre is about (293, 313), away from the centre of a usual screen, so a box
    // centred on its owner would fail the distance check below.
    owner.setGeometry(124, 142, 339, 343);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QString paragraph = QStringLiteral("The right mouse button on a segment chooses the port "
                                             "bit that drives it. ")
                                  .repeated(4);

    const Seen seen =
        showAndRead(&owner, QStringLiteral("Segmentor"), paragraph, MessageBox::Icon::None);

    const QRect screen = owner.screen()->availableGeometry();
    QVERIFY(seen.wrapped);
    QVERIFY(seen.width <= screen.width() / 2);
    QVERIFY2((seen.frame.center() - screen.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre (%1, %2), screen centre (%3, %4)")
                            .arg(seen.frame.center().x())
                            .arg(seen.frame.center().y())
                            .arg(screen.center().x())
                            .arg(screen.center().y())));
}

void MessageBoxTest::closes_data() {
    QTest::addColumn<std::function<void(MessageBox*)>>("close");
    // The lambdas are wrapped because Qt Test requires the type of each value to match its
    // column's type exactly.
    QTest::newRow("Esc") << std::function<void(MessageBox*)>(
        [](MessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QTest::newRow("Enter") << std::function<void(MessageBox*)>(
        [](MessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    QTest::newRow("the button") << std::function<void(MessageBox*)>(
        [](MessageBox* box) { QTest::mouseClick(box->buttons().first(), Qt::LeftButton); });
    QTest::newRow("the close box")
        << std::function<void(MessageBox*)>([](MessageBox* box) { box->close(); });
}

void MessageBoxTest::closes() {
    QFETCH(std::function<void(MessageBox*)>, close);
    bool closedByForce = false;
    whenOpen(close, &closedByForce);

    MessageBox::show(nullptr, QStringLiteral("Segmentor"), QStringLiteral("Text."),
                     MessageBox::Icon::None);

    // show also returns after a forced close, so this flag is what proves that the row's own
    // action closed the box.
    QVERIFY(!closedByForce);
}

// A box asked for inside another box's loop, as for an error escaping a paint event there, is
// queued: the call returns at once, and the box opens when the first has been closed.
void MessageBoxTest::opensOneBoxAtATime() {
    QStringList opened;
    QList<int> openAtOnce;
    bool returnedAtOnce = false;
    bool nested = false;
    bool closedByForce = false;
    const auto countOpen = [] {
        int open = 0;
        // Adds 1 for a visible MessageBox and 0 for other widgets or a hidden box.
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += qobject_cast<MessageBox*>(widget) && widget->isVisible();
        return open;
    };
    whenOpen(
        [&](MessageBox* first) {
            opened << first->windowTitle();
            // Were the second box to open inside this call, this closes it so the test can end.
            QTimer::singleShot(500, first, [&nested, first] {
                auto* other = qobject_cast<MessageBox*>(QApplication::activeModalWidget());
                if (other && other != first) {
                    nested = true;
                    other->done(0);
                }
            });
            MessageBox::show(nullptr, QStringLiteral("Second"), QStringLiteral("Queued."),
                             MessageBox::Icon::Error);
            // Also reached if the second box opened inside the call and the timer closed it, so
            // this flag means something only together with nested being false.
            returnedAtOnce = true;
            openAtOnce << countOpen();
            // Armed before the first box is accepted, but its tick cannot come until this action
            // has returned to the event loop. By then the first box is closed and cannot be
            // mistaken for the second.
            whenOpen(
                [&](MessageBox* second) {
                    opened << second->windowTitle() + ": " + second->text();
                    openAtOnce << countOpen();
                    second->accept();
                },
                &closedByForce);
            first->accept();
        },
        &closedByForce);

    // The checks follow directly, so this outer call must not return until the queued box has been
    // shown and closed too.
    MessageBox::show(nullptr, QStringLiteral("First"), QStringLiteral("Text."),
                     MessageBox::Icon::None);

    QVERIFY(returnedAtOnce);
    QVERIFY(!nested);
    QVERIFY(!closedByForce);
    QCOMPARE(opened, (QStringList{"First", "Second: Queued."}));
    QCOMPARE(openAtOnce, (QList<int>{1, 1}));
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
