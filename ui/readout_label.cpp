#include "readout_label.h"

#include "accessible_controls.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

ReadoutLabel::ReadoutLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibleControls();
}

void ReadoutLabel::setText(const QString& text) {
    if (text == content)
        return;
    content = text;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, content);
        QAccessible::updateAccessibility(&event);
    }
}

void ReadoutLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The top of the line sits (height - text height) / 2 rows down, the remainder dropped; the
    // text is placed by its baseline so that no layout of Qt's can wrap or move it.
    const QFontMetrics metrics(font());
    const int left = (width() - metrics.horizontalAdvance(content)) / 2;
    const int top = (height() - metrics.height()) / 2;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPoint(left, top + metrics.ascent()), content);
}
