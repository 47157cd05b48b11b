#include "application.h"

#include "application_text.h"
#include "message_box.h"
#include "resource_image.h"
#include "settings_file.h"
#include "settings_path.h"
#include "termination_signals.h"

#include <QIcon>
#include <QPixmap>

#include <cerrno>
#include <iostream>
#include <memory>
#include <system_error>

namespace {

// One line on stderr: what failed, the settings file's path and the reason.
void reportSettingsFault(const char* what, const std::string& path, const std::error_code& error) {
    std::cerr << program_invocation_short_name << ": " << what << ' ' << path << ": "
              << error.message() << '\n';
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
FormConnections Application::formConnections(SettingsPathSource settingsPath) {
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
    return connections;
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
