#include "shape_control.h"

#include "qt_design.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeControl::setBrushColor(const QColor& color) {
    if (color == brush)
        return;
    brush = color;
    update();
}

void ShapeControl::setChecked(bool state) {
    if (state == checked)
        return;
    checked = state;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), designColour(OutlineColour));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush);
}

void ShapeControl::mousePressEvent(QMouseEvent* event) {
    // Side buttons are swallowed too, so that no press on a segment reaches the window.
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton)
        emit mouseDown(button);
}

void ShapeControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives as this event alone and counts as a press.
    mousePressEvent(event);
}
