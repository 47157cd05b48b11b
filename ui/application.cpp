#include "application.h"

#include "message_box.h"
#include "resource_image.h"
#include "settings_path.h"
#include "termination_signals.h"

#include <QIcon>
#include <QPixmap>

QString ApplicationTitle(const QString& executablePath) {
    QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString& message) {
    MessageBox::show(QApplication::activeWindow(), QCoreApplication::applicationName(),
                     ErrorBoxText(message), MessageBox::Icon::Error);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle(QString::fromStdString(ownExecutablePath())));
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
