#pragma once

#include <QRadioButton>

// One item of a radio-button group; it answers a click anywhere in its rectangle, not only on its
// circle and caption.
class RadioItem : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioItem(const QString& text, QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};
