#pragma once

#include "shape_control.h"

#include <QAccessibleWidget>

// Screen readers meet a segment as a button, checked while it is lit, whose press action acts as
// a left press.
class AccessibleSegment : public QAccessibleWidget {
public:
    explicit AccessibleSegment(ShapeControl* shape)
        : QAccessibleWidget(shape, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = shape()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // The press comes from the event loop, as a mouse press would, not from inside the caller.
    void doAction(const QString& action) override {
        if (action != pressAction())
            return QAccessibleWidget::doAction(action);
        ShapeControl* target = shape();
        QMetaObject::invokeMethod(
            target, [target] { emit target->mouseDown(Qt::LeftButton); }, Qt::QueuedConnection);
    }

private:
    ShapeControl* shape() const { return static_cast<ShapeControl*>(widget()); }
};
