#pragma once

#include <QMessageBox>
#include <QString>

class QShowEvent;

// The plain modal message box: a caption, a text and one OK button, its outer frame centred on the
// screen. One box is open at a time: a box asked for while another is open, say for an error that
// escapes a paint event inside the first box's loop, opens once the first is closed.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    enum class Icon { None, Error };

    // Returns once the user has closed the box with Enter, Esc, the button or the close box, and
    // every box asked for meanwhile; while another box is open it only queues this one and returns
    // at once. Every carriage return in text, alone or before a line feed, starts a new line.
    static void show(QWidget* parent, const QString& caption, const QString& text, Icon icon);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    explicit MessageBox(QWidget* parent = nullptr);
    static void showNow(QWidget* parent, const QString& caption, const QString& text, Icon icon);
    // The window manager's frame around the box; none until the box is framed, and none while
    // the window system reports a frame that cannot be one, as it may for a moment while the
    // window manager takes the box in.
    QMargins frameMargins() const;
    void centreFrame();

    // The frame and size the box had when it was last centred. The box is centred again when
    // either changes, never when it is only moved, so the user may drag it away.
    QMargins centredMargins;
    QSize centredSize;
};
