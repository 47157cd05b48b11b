#pragma once

#include <QCheckBox>

// A check box that answers a click anywhere in its rectangle, not only on its box and caption.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};
