#include "message_box.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace {

struct PendingBox {
    QPointer<QWidget> parent;
    QString caption;
    QString text;
    MessageBox::Icon icon;
};

QList<PendingBox> pending;
bool boxOpen = false;

} // namespace

MessageBox::MessageBox(QWidget* parent) : QMessageBox(parent) {}

void MessageBox::show(QWidget* parent, const QString& caption, const QString& text, Icon icon) {
    pending.append({parent, caption, text, icon});
    if (boxOpen)
        return;
    boxOpen = true;
    struct Closed {
        ~Closed() { boxOpen = false; }
    } closed;
    while (!pending.isEmpty()) {
        const PendingBox next = pending.takeFirst();
        showNow(next.parent, next.caption, next.text, next.icon);
    }
}

void MessageBox::showNow(QWidget* parent, const QString& caption, const QString& text, Icon icon) {
    MessageBox box(parent);
    box.setWindowTitle(caption);
    box.setIcon(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(lines);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void MessageBox::showEvent(QShowEvent* event) {
    // The box sizes itself to its text and then centres itself on its parent; it is moved to the
    // centre of the screen only after both, and only when it opens, not when it is restored.
    QMessageBox::showEvent(event);
    if (event->spontaneous())
        return;
    centreFrame();
}

// A window manager frames the box only after it is shown, and Qt centred the box without that
// frame; once the frame is known the box is centred again, by its outer frame.
bool MessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        if (isVisible() && (frameMargins() != centredMargins || size() != centredSize))
            centreFrame();
        break;
    default:
        break;
    }
    return handled;
}

QMargins MessageBox::frameMargins() const {
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return QMargins();
    return margins;
}

void MessageBox::centreFrame() {
    const QMargins margins = frameMargins();
    centredMargins = margins;
    centredSize = size();
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    QRect frame = geometry().marginsAdded(margins);
    frame.moveCenter(screen->availableGeometry().center());
    if (margins.isNull()) {
        move(frame.topLeft());
        return;
    }
    // Once framed, the client's place is worked out here from the frame's and set as the client's:
    // move() would add the frame size that the widget last recorded, which may still be none just
    // after the window manager framed the box.
    setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), size()));
}
