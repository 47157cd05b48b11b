#include "readout_label.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

ReadoutLabel::ReadoutLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReadoutLabel::setText(const QString& text) {
    if (text == content)
        return;
    const QString previous = content;
    content = text;
    update();
    // Screen readers listen for a change of the text or of the description, not of a value.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, previous, content);
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

// The top of the line sits (height - text height) / 2 rows down, the remainder dropped.
QRect ReadoutLabel::textRect() const {
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(content);
    return {(this->width() - width) / 2, (height() - metrics.height()) / 2, width,
            metrics.height()};
}

void ReadoutLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The text is placed by its baseline so that no layout of Qt's can wrap or move it.
    const QRect place = textRect();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPoint(place.left(), place.top() + QFontMetrics(font()).ascent()), content);
}
