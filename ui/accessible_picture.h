#pragma once

#include "picture_control.h"

#include <QAccessibleWidget>

// Screen readers meet the picture as a button whose press action clicks it.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureControl* picture)
        : QAccessibleWidget(picture, QAccessible::Button) {}

    // The hint, which shows as a tooltip, describes the picture.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return picture()->hint();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // The picture opens a modal box, which must not run inside the screen reader's call.
    void doAction(const QString& action) override {
        if (action != pressAction())
            return QAccessibleWidget::doAction(action);
        PictureControl* target = picture();
        QMetaObject::invokeMethod(
            target, [target] { emit target->clicked(); }, Qt::QueuedConnection);
    }

private:
    PictureControl* picture() const { return static_cast<PictureControl*>(widget()); }
};
