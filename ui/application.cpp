#include "application.h"

#include "application_text.h"
#include "board_mirror.h"
#include "message_box.h"
#include "resource_image.h"
#include "settings_file.h"
#include "settings_path.h"
#include "termination_signals.h"
#include "window_command_line.h"

#include <QFile>
#include <QIcon>
#include <QPixmap>

#include <cerrno>
#include <iostream>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// One line on stderr, named after the program.
void reportFault(const std::string& text) {
    std::cerr << program_invocation_short_name << ": " << text << '\n';
}

// What failed, the settings file's path and the reason.
void reportSettingsFault(const char* what, const std::string& path, const std::error_code& error) {
    reportFault(std::string(what) + ' ' + path + ": " + error.message());
}

} // namespace

void showErrorBox(const QString& message) {
    MessageBox::show(QApplication::activeWindow(), QCoreApplication::applicationName(),
                     QString::fromStdString(errorBoxText(message.toStdString())),
                     MessageBox::Icon::Error);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromStdString(applicationTitle(ownExecutablePath())));
    setWindowIcon(
        QPixmap::fromImage(resourceImage(QStringLiteral(":/resources/mainicon.png"), "png")));
    // A signal to end is taken as the end of the session, which the exit code does not tell apart
    // from a close.
    connect(new TerminationSignals(this), &TerminationSignals::received, this,
            [] { QCoreApplication::exit(0); });
}

// The file read at start is the one written at close, even if the executable is replaced or its
// folder changes in between; a creation that failed before the path was known saves nothing. A
// terminal, where there is one, hears why a file that is there was not read or not written; a
// missing file is the first start and says nothing.
FormConnections Application::formConnections(SettingsPathSource settingsPath,
                                             const std::string& boardPort) {
    if (!settingsPath)
        settingsPath = SettingsFilePath;
    auto settingsFile = std::make_shared<std::string>();
    FormConnections connections;
    connections.loadSettings = [settingsPath, settingsFile](SegmentMaskTable& masks, bool& invert) {
        *settingsFile = settingsPath();
        const SettingsLoad load = LoadSettings(*settingsFile, masks, invert);
        if (load.unreadable())
            reportSettingsFault("cannot read", *settingsFile, load.error);
        return static_cast<bool>(load);
    };
    connections.saveSettings = [settingsFile](const SegmentMaskTable& masks, bool invert) {
        if (settingsFile->empty())
            return;
        if (const std::error_code error = SaveSettings(*settingsFile, masks, invert))
            reportSettingsFault("cannot save the wiring to", *settingsFile, error);
    };
    if (!boardPort.empty()) {
        auto board =
            std::make_shared<BoardMirror>(boardPort, DefaultBaudRate, [](const BoardFault& fault) {
                reportFault(boardFaultText(fault));
            });
        connections.readoutShown = [board](std::uint8_t byte) { board->show(byte); };
    }
    return connections;
}

// The arguments that Qt has not taken for itself, after the program's name, in the bytes they
// came in, since a port is a file's name.
std::string Application::boardPort() const {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(QFile::encodeName(argument).toStdString());
    const WindowCommandLine line = readWindowCommandLine(arguments);
    if (!line.fault.empty())
        reportFault(line.fault);
    return line.serialPort;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runShowingErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::Quit) {
        exit(0);
        return true;
    }
    return QApplication::event(event);
}
