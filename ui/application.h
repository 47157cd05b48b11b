#pragma once

#include "form_connections.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <string>

// Shows an error that escaped an event handler, with the full stop that its message may need; the
// program carries on afterwards.
void showErrorBox(const QString& message);

// Runs an event handler; an exception that escapes it is shown in the error box, not rethrown.
template <typename Handler> void runShowingErrors(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorBox(QString());
    }
}

// The application object. It takes its title from the executable's name, carries the program's
// icon, and catches any exception that escapes an event handler so that it is shown, not fatal.
// It is the window's road to the settings file and to a board. A request to quit from outside,
// such as the end of the desktop session or a SIGTERM, SIGHUP or SIGINT, ends the program at once
// without closing the window, so the settings are saved only when the user closes it.
class Application : public QApplication {
public:
    using SettingsPathSource = std::function<std::string()>;

    Application(int& argc, char** argv);

    // The serial port of the board that the command line names with --serial, empty for none.
    // A command line the window cannot take is one line on stderr and names no board; the window
    // starts all the same.
    std::string boardPort() const;

    // The main window's road to the settings file that settingsPath names, by default the one
    // beside the executable or in the user's configuration folder, and to the board on boardPort
    // when one is named. The path is asked once, when the window is created, and the file named
    // then is the one written at each close. From the window's creation on, every byte the
    // readout shows goes to the board, which is opened at once. The window shows no message about
    // the file or the board; a fault of either is one line on stderr, and a board that failed is
    // not used again.
    static FormConnections formConnections(SettingsPathSource settingsPath = {},
                                           const std::string& boardPort = {});

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};
