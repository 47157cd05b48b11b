#include "check_box.h"

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

bool CheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
