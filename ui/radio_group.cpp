#include "radio_group.h"

#include "qt_design.h"
#include "radio_item.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group(new QButtonGroup(this)) {
    group->setExclusive(true);
    for (const QString& text : items) {
        auto* button = new RadioItem(text, this);
        button->installEventFilter(this);
        group->addButton(button, static_cast<int>(buttons.size()));
        buttons.append(button);
    }
    connect(group, &QButtonGroup::idToggled, this, &RadioGroup::itemToggled);
    updateTabStops();
    layoutItems();
}

int RadioGroup::itemIndex() const {
    return group->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    index = std::clamp(index, -1, count() - 1);
    if (index == itemIndex())
        return;
    if (index >= 0) {
        buttons.at(index)->setChecked(true);
        return;
    }
    // An exclusive group keeps its checked button; it lets go of it only while not exclusive.
    group->setExclusive(false);
    group->checkedButton()->setChecked(false);
    group->setExclusive(true);
    updateTabStops();
}

void RadioGroup::setVisible(bool visible) {
    // Hiding the group while one of its items has the focus leaves the focus with the window
    // itself, so that no other control takes it over.
    if (!visible && isVisible() && isAncestorOf(QApplication::focusWidget()))
        window()->setFocus(Qt::OtherFocusReason);
    QGroupBox::setVisible(visible);
}

// The frame is etched, its top edge running through the middle of the caption's line, and the
// caption is set into that edge 8 pixels from the left, clear of the first item.
void RadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2 - 1, 0, 0), palette(), true);
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutItems();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    const int index = static_cast<int>(buttons.indexOf(qobject_cast<QRadioButton*>(watched)));
    if (index < 0 || event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveToItem((index + 1) % count());
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveToItem((index + count() - 1) % count());
        return true;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
}

// The items are laid out by the windows' one rule, in one column below the caption, whose text
// height the rule measures them from.
void RadioGroup::layoutItems() {
    const int textHeight = QFontMetrics(font()).height();
    for (int k = 0; k < count(); ++k) {
        buttons.at(k)->setGeometry(
            placeRect(radioItemPlace(k, count(), 1, width(), height(), textHeight)));
    }
}

// Only the checked item can be reached with Tab; the others still take the focus when clicked.
void RadioGroup::updateTabStops() {
    for (QRadioButton* button : std::as_const(buttons))
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::itemToggled(int, bool checked) {
    if (!checked)
        return;
    updateTabStops();
    emit clicked();
}

void RadioGroup::moveToItem(int index) {
    buttons.at(index)->setFocus(Qt::TabFocusReason);
    buttons.at(index)->setChecked(true);
}
