#include "accessible_controls.h"

#include "accessible_picture.h"
#include "accessible_readout.h"
#include "accessible_segment.h"

namespace {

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

void installAccessibleControls() {
    static const bool installed = (QAccessible::installFactory(accessibleControl), true);
    Q_UNUSED(installed);
}
