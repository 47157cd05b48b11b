#pragma once

#include <QString>
#include <QWidget>

// The readout: one line of text centred in a fixed, opaque rectangle in the window's background
// colour. The text is never wrapped; whatever does not fit is cut at the edges.
class ReadoutLabel : public QWidget {
    Q_OBJECT
public:
    explicit ReadoutLabel(QWidget* parent = nullptr);

    QString text() const { return content; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString content;
};
