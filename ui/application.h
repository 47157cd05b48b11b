#pragma once

#include <QApplication>
#include <QString>

#include <exception>

// Shows an error that escaped an event handler; the program carries on afterwards.
void ShowErrorBox(const QString& message);

// Runs an event handler; an exception that escapes it is shown in the error box, not rethrown.
template <typename Handler> void RunShowingErrors(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(QString());
    }
}

// The application object. It takes its title from the executable's name, carries the program's
// icon, and catches any exception that escapes an event handler so that it is shown, not fatal.
// A request to quit from outside, such as the end of the desktop session or a SIGTERM, SIGHUP or
// SIGINT, ends the program at once without closing the window, so the settings are saved only
// when the user closes it.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};
