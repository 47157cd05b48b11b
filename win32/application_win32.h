// The application object: the title formed from the executable's name, the program's icon, the
// tooltips, and the owner window that carries the program's task-bar button, which shows the
// title while the main window's caption is its own. It runs the message loop until the main
// window closes or the system's session ends.
#pragma once

#include "form1_win32.h"
#include "window_procedure.h"

#include <string>

class TApplication : public WindowProcedure<TApplication> {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const std::wstring& title() const { return titleText; }

    // What the main window needs from the program: the settings file, whether high contrast is
    // on, the help box's caption, and the end of the program when it closes or the session ends.
    TForm1::Connections formConnections();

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

    std::wstring titleText;
    TForm1* mainForm = nullptr;
};
