#pragma once

#include <QMessageBox>
#include <QString>

class QShowEvent;

// The plain modal message box: a caption, a text and one OK button, centred on the screen. It
// returns once the user has closed it with Enter, Esc, the button or the close box.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    enum class Icon { None, Error };

    // Every carriage return in text, alone or before a line feed, starts a new line.
    static void show(QWidget* parent, const QString& caption, const QString& text, Icon icon);

protected:
    void showEvent(QShowEvent* event) override;

private:
    explicit MessageBox(QWidget* parent = nullptr);
};
