#include "picture_control.h"

#include "resource_image.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The picture with every pixel of the transparent colour made fully transparent and every other
// pixel kept exactly as it is.
QImage withTransparentColour(const QImage& picture) {
    if (picture.isNull())
        return picture;
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

} // namespace

PictureControl::PictureControl(QWidget* parent)
    : QWidget(parent), image(resourceImage(QStringLiteral(":/resources/picture.bmp"), "bmp")),
      shown(withTransparentColour(image)) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    hintTimer.setSingleShot(true);
    hintTimer.setInterval(hintPauseMs);
    connect(&hintTimer, &QTimer::timeout, this, &PictureControl::showHint);
}

void PictureControl::setHint(const QString& hint) {
    hintText = hint;
}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    hintTimer.stop();
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressed)
        return;
    leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click starts no click of its own.
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) {
    // The hint waits for the pointer to rest, so each move before it shows starts the wait anew.
    if (hintTimer.isActive()) {
        hintPosition = event->position().toPoint();
        hintTimer.start();
    }
}

void PictureControl::enterEvent(QEnterEvent* event) {
    hintPosition = event->position().toPoint();
    hintTimer.start();
}

void PictureControl::leaveEvent(QEvent*) {
    hintTimer.stop();
    if (QToolTip::isVisible() && QToolTip::text() == hintText)
        QToolTip::hideText();
}

void PictureControl::showHint() {
    if (!hintText.isEmpty())
        QToolTip::showText(mapToGlobal(hintPosition), hintText, this, rect(), hintDisplayMs);
}
