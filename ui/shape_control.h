#pragma once

#include "qt_design.h"

#include <QColor>
#include <QWidget>

// A rectangle with the design's one-pixel outline and a solid fill, one segment of the digit. It
// reports each press of the left, right or middle button the moment the button goes down.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget* parent = nullptr);

    QColor brushColor() const { return brush; }
    void setBrushColor(const QColor& color);

    // What screen readers are told: whether the segment is lit. The window sets it with the fill.
    bool isChecked() const { return checked; }
    void setChecked(bool checked);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor brush = designColour(DarkColour);
    bool checked = false;
};
