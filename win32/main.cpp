#include "application_win32.h"
#include "form1_win32.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    TApplication application;
    TForm1 form(application.handle(), application.formConnections(application.boardPort()));
    application.run(form, show);
    return 0;
}
