#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

// The built-in picture, drawn unscaled from the top-left corner with the colour of its bottom-left
// pixel left transparent. Its whole rectangle answers a left click and shows a hint when the
// pointer rests on it; what the click does is left to the window.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent = nullptr);

    const QImage& picture() const { return image; }

    QString hint() const { return hintText; }
    void setHint(const QString& hint);

    // How long the pointer must rest before the hint shows, and how long the hint then stays.
    static constexpr int hintPauseMs = 500;
    static constexpr int hintDisplayMs = 2500;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showHint();

    QImage image;
    QImage shown;
    QString hintText;
    QTimer hintTimer;
    QPoint hintPosition;
    bool leftPressed = false;
};
