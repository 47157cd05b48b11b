#include "radio_item.h"

RadioItem::RadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

bool RadioItem::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
