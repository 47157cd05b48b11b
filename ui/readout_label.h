#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// The readout: one line of text centred in a fixed, opaque rectangle in the window's background
// colour. The text is never wrapped; whatever does not fit is cut at the edges. Each change of
// the text is announced to screen readers as a change of the text and of the description.
class ReadoutLabel : public QWidget {
    Q_OBJECT
public:
    explicit ReadoutLabel(QWidget* parent = nullptr);

    QString text() const { return content; }
    void setText(const QString& text);

    // Where the text is drawn, in the label's coordinates; it may reach past the label's edges.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString content;
};
