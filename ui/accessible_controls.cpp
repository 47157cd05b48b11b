#include "accessible_controls.h"

#include "picture_control.h"
#include "readout_label.h"
#include "shape_control.h"

#include <QAccessibleWidget>

namespace {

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

class AccessibleReadout : public QAccessibleWidget {
public:
    explicit AccessibleReadout(ReadoutLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return static_cast<ReadoutLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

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

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String("ShapeControl"))
        return new AccessibleSegment(static_cast<ShapeControl*>(object));
    if (className == QLatin1String("ReadoutLabel"))
        return new AccessibleReadout(static_cast<ReadoutLabel*>(object));
    if (className == QLatin1String("PictureControl"))
        return new AccessiblePicture(static_cast<PictureControl*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    static const bool installed = (QAccessible::installFactory(accessibleControl), true);
    Q_UNUSED(installed);
}
