/*
 * Tests RadioGroup's item layout, caption drawing, index clamping, mouse areas, arrow keys and tab
 * order. The tests share Window, which places the group after a check box and logs the checked
 * index at each clicked signal. A test brings the group to a starting state, empties the log where
 * that step itself signalled, acts, and then compares the index, the log or the focus. Keyboard
 * tests must call activate first, since Qt reports a focus widget only for an active window.
 */
#include "radio_group.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QStringList bits = {QStringLiteral("Q0"), QStringLiteral("Q1"), QStringLiteral("Q2"),
                          QStringLiteral("Q3"), QStringLiteral("Q4"), QStringLiteral("Q5"),
                          QStringLiteral("Q6"), QStringLiteral("Q7")};

// A size in pixels keeps the text height independent of the screen's resolution, which the fixed
// rectangles in these tests rely on.
QFont groupFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// A window holding a check box and, after it, the group at its designed size; the group reports
// the checked item each time it signals.
struct Window {
    Window() {
        parent.setGeometry(100, 100, 400, 300);
        box->setGeometry(10, 10, 60, 20);
        group->setGeometry(100, 15, 66, 181);
        group->setFont(groupFont(11));
        // The index is read while the signal is being delivered, so the log also shows that the
        // group updates its index before it signals.
        QObject::connect(group, &RadioGroup::clicked, group,
                         [this] { seen.append(group->itemIndex()); });
    }

    // Shows the window and makes it active, so that the focus and keys can be tested.
    bool activate() {
        parent.show();
        QApplication::setActiveWindow(&parent);
        return QTest::qWaitForWindowActive(&parent);
    }

    // The checked items the group reported, one for each clicked signal.
    QList<int> seen;
    // Declared after seen, so it is destroyed first: the group goes with its parent while the list
    // its handler writes to still exists.
    QWidget parent;
    // Created before the group, which puts it ahead of the items in the tab order.
    QCheckBox* box = new QCheckBox(QStringLiteral("Invert"), &parent);
    RadioGroup* group = new RadioGroup(QStringLiteral("Settings"), bits, &parent);
};

// Asks the buttons themselves and returns all that are checked, so a second checked item or a
// disagreement with itemIndex() shows up.
QList<int> checkedItems(const RadioGroup& group) {
    QList<int> checked;
    for (int k = 0; k < group.count(); ++k) {
        if (group.item(k)->isChecked())
            checked.append(k);
    }
    return checked;
}

} // namespace

class RadioGroupTest : public QObject {
    Q_OBJECT
private slots:
    void laysOutItems_data();
    void laysOutItems();
    void setsTheCaptionIntoTheFrame();
    void setItemIndex_data();
    void setItemIndex();
    void clicks_data();
    void clicks();
    void arrowKeys_data();
    void arrowKeys();
    void tabReachesOnlyTheCheckedItem_data();
    void tabReachesOnlyTheCheckedItem();
    void hidingLeavesTheFocusWithTheWindow();
};

void RadioGroupTest::laysOutItems_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QRect>("first");
    // At 181 high, eight 20-pixel items from row 15 end at row 175 and leave 6 rows below. At 200
    // high, items of 22 from row 17 end at 193 and leave 7. The item width is the group's width
    // less 10, as in 66 to 56 and 100 to 90.
    QTest::newRow("designed size") << QSize(66, 181) << 11 << 13 << QRect(8, 15, 56, 20);
    QTest::newRow("resized") << QSize(100, 200) << 11 << 13 << QRect(8, 17, 90, 22);
    QTest::newRow("larger font") << QSize(66, 181) << 12 << 14 << QRect(8, 16, 56, 20);
}

void RadioGroupTest::laysOutItems() {
    QFETCH(QSize, size);
    QFETCH(int, pixelSize);
    QFETCH(int, textHeight);
    QFETCH(QRect, first);
    Window window;
    window.parent.show();
    window.group->resize(size);
    // A hidden group gets no resize event from a font change, and must lay out its items anyway.
    window.group->hide();
    window.group->setFont(groupFont(pixelSize));
    // Checks the premise of the row first: with a substituted font of another height, the failure
    // is reported here and not as a wrong rectangle.
    QCOMPARE(QFontMetrics(window.group->font()).height(), textHeight);

    QCOMPARE(window.group->count(), 8);
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(window.group->item(k)->text(), bits.at(k));
        // Items are stacked without gaps, so at the designed size item 7 starts at 15 + 7 * 20 =
        // 155.
        QCOMPARE(window.group->item(k)->geometry(), first.translated(0, k * first.height()));
    }
}

void RadioGroupTest::setsTheCaptionIntoTheFrame() {
    Window window;
    window.parent.show();
    const QImage image = window.group->grab().toImage();
    const int textHeight = QFontMetrics(window.group->font()).height();
    // The frame's top line runs through the middle of the caption: a text height of 13 gives 13 /
    // 2 - 1 = 5.
    const int frameTop = textHeight / 2 - 1;
    // Column 4 lies between the frame at column 0 and the items from column 8, so this pixel is
    // plain background.
    const QColor background = image.pixelColor(4, 90);

    // Starts past the right edge, so a caption that draws nothing fails the check below. Only rows
    // above the frame line are searched, 0 to 3 for a frame at 5, where the caption is the one
    // thing expected.
    int captionLeft = image.width();
    for (int y = 0; y < frameTop - 1; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                captionLeft = qMin(captionLeft, x);
        }
    }
    QVERIFY2(captionLeft >= 8 && captionLeft <= 9, qPrintable(QString::number(captionLeft)));
    QVERIFY(image.pixelColor(4, frameTop) != background);
    QCOMPARE(image.pixelColor(4, frameTop - 1), background);
    QVERIFY(image.pixelColor(0, 90) != background);
}

void RadioGroupTest::setItemIndex_data() {
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("checked");
    // Lists the signals expected: one for each change to an item, none for unchecking or for an
    // index that is already set.
    QTest::addColumn<QList<int>>("seen");
    QTest::newRow("below -1 clamps to none") << QList<int>{-5} << -1 << QList<int>{};
    QTest::newRow("none stays none") << QList<int>{-1} << -1 << QList<int>{};
    QTest::newRow("first item") << QList<int>{0} << 0 << QList<int>{0};
    QTest::newRow("last item") << QList<int>{7} << 7 << QList<int>{7};
    QTest::newRow("8 clamps to the last") << QList<int>{8} << 7 << QList<int>{7};
    QTest::newRow("100 clamps to the last") << QList<int>{100} << 7 << QList<int>{7};
    QTest::newRow("another item") << QList<int>{3, 5} << 5 << QList<int>{3, 5};
    QTest::newRow("the checked item again") << QList<int>{3, 3} << 3 << QList<int>{3};
    // Clamping comes before the comparison with the current index: 9 becomes 7, which is already
    // checked, so there is no second signal.
    QTest::newRow("clamped to the checked item") << QList<int>{7, 9} << 7 << QList<int>{7};
    QTest::newRow("back to none") << QList<int>{3, -1} << -1 << QList<int>{3};
    QTest::newRow("none, then an item") << QList<int>{3, -1, 3} << 3 << QList<int>{3, 3};
}

void RadioGroupTest::setItemIndex() {
    QFETCH(QList<int>, indexes);
    QFETCH(int, checked);
    QFETCH(QList<int>, seen);
    Window window;

    for (int index : std::as_const(indexes))
        window.group->setItemIndex(index);

    QCOMPARE(window.group->itemIndex(), checked);
    QCOMPARE(checkedItems(*window.group), checked < 0 ? QList<int>{} : QList<int>{checked});
    QCOMPARE(window.seen, seen);
}

void RadioGroupTest::clicks_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QList<int>>("seen");
    // Points are in the group's coordinates; items are 20 rows high from row 15.
    QTest::newRow("unchecked item") << 2 << QPoint(16, 15 + 5 * 20 + 10) << 5 << QList<int>{5};
    // Row 25 is the middle of Q0, which covers rows 15 to 34.
    QTest::newRow("item with none checked") << -1 << QPoint(16, 25) << 0 << QList<int>{0};
    QTest::newRow("checked item") << 2 << QPoint(16, 15 + 2 * 20 + 10) << 2 << QList<int>{};
    QTest::newRow("caption") << 2 << QPoint(20, 4) << 2 << QList<int>{};
    QTest::newRow("frame") << 2 << QPoint(2, 90) << 2 << QList<int>{};
    // An item is 56 x 20 from column 8: it answers over its whole rectangle, far right of its
    // caption and on its first and last rows included, and not one column beyond it.
    QTest::newRow("item's top-left corner") << 2 << QPoint(8, 115) << 5 << QList<int>{5};
    // The last column is 8 + 56 - 1 = 63. Q5 covers rows 115 to 134, as 15 + 5 * 20 = 115.
    QTest::newRow("item's top-right corner") << 2 << QPoint(63, 115) << 5 << QList<int>{5};
    QTest::newRow("item's bottom-left corner") << 2 << QPoint(8, 134) << 5 << QList<int>{5};
    QTest::newRow("item's bottom-right corner") << 2 << QPoint(63, 134) << 5 << QList<int>{5};
    QTest::newRow("right of the caption") << 2 << QPoint(50, 125) << 5 << QList<int>{5};
    QTest::newRow("first row of Q0") << 2 << QPoint(36, 15) << 0 << QList<int>{0};
    QTest::newRow("last row of Q7") << 2 << QPoint(36, 174) << 7 << QList<int>{7};
    QTest::newRow("column past the items") << 2 << QPoint(64, 125) << 2 << QList<int>{};
    // Q7 covers rows 155 to 174, so 175 is the first row below it.
    QTest::newRow("row past Q7") << 2 << QPoint(36, 175) << 2 << QList<int>{};
}

void RadioGroupTest::clicks() {
    QFETCH(int, start);
    QFETCH(QPoint, where);
    QFETCH(int, checked);
    QFETCH(QList<int>, seen);
    Window window;
    window.parent.show();
    window.group->setItemIndex(start);
    // Setting the starting item signals as well, so the log is emptied to leave just what the
    // click causes.
    window.seen.clear();

    // QTest::mouseClick delivers to the widget it is given, so the widget under the point must be
    // looked up here. Where there is no item, the group itself gets the click.
    QWidget* target = window.group->childAt(where);
    if (!target)
        target = window.group;
    // Converts the point to the target's own coordinates: (16, 125) on Q5, whose corner is (8,
    // 115), becomes (8, 10).
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window.group, where));

    QCOMPARE(window.group->itemIndex(), checked);
    QCOMPARE(window.seen, seen);
}

void RadioGroupTest::arrowKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QList<int>>("seen");
    QTest::newRow("down") << 3 << QList<Qt::Key>{Qt::Key_Down} << QList<int>{4};
    QTest::newRow("right") << 3 << QList<Qt::Key>{Qt::Key_Right} << QList<int>{4};
    QTest::newRow("up") << 3 << QList<Qt::Key>{Qt::Key_Up} << QList<int>{2};
    QTest::newRow("left") << 3 << QList<Qt::Key>{Qt::Key_Left} << QList<int>{2};
    QTest::newRow("down wraps from Q7") << 7 << QList<Qt::Key>{Qt::Key_Down} << QList<int>{0};
    QTest::newRow("right wraps from Q7") << 7 << QList<Qt::Key>{Qt::Key_Right} << QList<int>{0};
    QTest::newRow("up wraps from Q0") << 0 << QList<Qt::Key>{Qt::Key_Up} << QList<int>{7};
    QTest::newRow("left wraps from Q0") << 0 << QList<Qt::Key>{Qt::Key_Left} << QList<int>{7};
    // Each step is logged by itself: 6 goes to 7, then wraps to 0.
    QTest::newRow("two steps across the end")
        << 6 << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down} << QList<int>{7, 0};
    QTest::newRow("there and back")
        << 4 << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Right} << QList<int>{3, 4};
    QTest::newRow("space on the checked item")
        << 3 << QList<Qt::Key>{Qt::Key_Space} << QList<int>{};
}

void RadioGroupTest::arrowKeys() {
    QFETCH(int, start);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QList<int>, seen);
    Window window;
    QVERIFY(window.activate());
    window.group->setItemIndex(start);
    window.group->item(start)->setFocus();
    window.seen.clear();

    // The focus widget is asked for again at each key, because an arrow key moves the focus along
    // with the check.
    for (Qt::Key key : std::as_const(keys))
        QTest::keyClick(QApplication::focusWidget(), key);

    // An empty log means nothing changed, so the starting item must still be checked and focused.
    const int last = seen.isEmpty() ? start : seen.last();
    QCOMPARE(window.seen, seen);
    QCOMPARE(window.group->itemIndex(), last);
    QCOMPARE(QApplication::focusWidget(), window.group->item(last));
}

void RadioGroupTest::tabReachesOnlyTheCheckedItem_data() {
    QTest::addColumn<QList<int>>("indexes");
    // The item Tab should land on, or -1 when the group should offer no stop.
    QTest::addColumn<int>("reached");
    QTest::newRow("none checked") << QList<int>{} << -1;
    QTest::newRow("Q5 checked") << QList<int>{5} << 5;
    QTest::newRow("check moved") << QList<int>{2, 6} << 6;
    QTest::newRow("unchecked again") << QList<int>{2, -1} << -1;
}

void RadioGroupTest::tabReachesOnlyTheCheckedItem() {
    QFETCH(QList<int>, indexes);
    QFETCH(int, reached);
    Window window;
    QVERIFY(window.activate());
    for (int index : std::as_const(indexes))
        window.group->setItemIndex(index);
    window.box->setFocus();

    QTest::keyClick(window.box, Qt::Key_Tab);

    // With no tab stop in the group, Tab comes round to the box again.
    QWidget* expected =
        reached < 0 ? static_cast<QWidget*>(window.box) : window.group->item(reached);
    QCOMPARE(QApplication::focusWidget(), expected);
    // The group must not take the focus itself, or Tab would stop there before reaching an item.
    QCOMPARE(window.group->focusPolicy(), Qt::NoFocus);
}

void RadioGroupTest::hidingLeavesTheFocusWithTheWindow() {
    Window window;
    QVERIFY(window.activate());
    window.group->setItemIndex(3);
    window.group->item(3)->setFocus();

    window.group->hide();

    // The check box is the other tab stop and could have picked up the focus; the window must hold
    // it instead, and the next Tab then goes to the box.
    QCOMPARE(QApplication::focusWidget(), &window.parent);
    QTest::keyClick(&window.parent, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.box);
}

QTEST_MAIN(RadioGroupTest)
#include "radio_group_test.moc"
