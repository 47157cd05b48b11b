#include "application.h"

#include "application_text.h"
#include "message_box.h"
#include "resource_image.h"
#include "settings_path.h"
#include "termination_signals.h"

#include <QIcon>
#include <QPixmap>

void ShowErrorBox(const QString& message) {
    MessageBox::show(QApplication::activeWindow(), QCoreApplication::applicationName(),
                     QString::fromStdString(errorBoxText(message.toStdString())),
                     MessageBox::Icon::Error);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromStdString(applicationTitle(ownExecutablePath())));
    setWindowIcon(
        QPixmap::fromImage(ResourceImage(QStringLiteral(":/resources/mainicon.png"), "png")));
    // A signal to end is taken as the end of the session, which the exit code does not tell apart
    // from a close.
    connect(new TerminationSignals(this), &TerminationSignals::received, this,
            [] { QCoreApplication::exit(0); });
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunShowingErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::Quit) {
        exit(0);
        return true;
    }
    return QApplication::event(event);
}
