// The application object: the title formed from the executable's name, the program's icon, the
// tooltips, and the owner window that carries the program's task-bar button, which shows the
// title while the main window's caption is its own. It runs the message loop until the main
// window closes or the system's session ends. It reads the command line, and shows the faults of
// the command line and of a board in a message box, since a window program has no console, once
// the message loop runs.
#pragma once

#include "form1_win32.h"
#include "window_procedure.h"

#include <mutex>
#include <string>
#include <vector>

class TApplication : public WindowProcedure<TApplication> {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const std::wstring& title() const { return titleText; }

    // The serial port of the board that the command line names with --serial (a COM port's name),
    // empty for none. A command line the window cannot take is shown in a message box and names
    // no board; the window starts all the same.
    std::string boardPort();

    // What the main window needs from the program: the settings file, whether high contrast is
    // on, the board on boardPort when one is named, the help box's caption, and the end of the
    // program when it closes or the session ends. The board is opened at once, and every byte the
    // readout shows from the window's creation on goes to it; a fault of the board is shown once,
    // and the window goes on without it.
    TForm1::Connections formConnections(const std::string& boardPort = {});

    // Shows the main window as the program was asked to start (maximised, minimised to the task
    // bar without being activated, or else normally) and runs the message loop until the
    // application ends.
    void run(TForm1& form, int show);

    // Ends the message loop; the windows go when their owners destroy them.
    void terminate();

private:
    friend class WindowProcedure<TApplication>;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onSysCommand(WPARAM command, LPARAM lParam);
    void onSetFocus();

    // Shows the main window again when the task-bar button is restored.
    void showMainForm();

    // Shows a fault in a message box captioned with the title once the message loop runs; called
    // from any thread.
    void reportLater(std::string text);
    void showReports();

    std::wstring titleText;
    TForm1* mainForm = nullptr;
    // The faults waiting for the message loop, which the board's thread adds to.
    std::mutex reportsMutex;
    std::vector<std::string> reports;
};
