#include "message_box.h"

#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

MessageBox::MessageBox(QWidget* parent) : QMessageBox(parent) {}

void MessageBox::show(QWidget* parent, const QString& caption, const QString& text, Icon icon) {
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
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
