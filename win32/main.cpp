#include "application.h"
#include "form1.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    TApplication application;
    TForm1 form(application.handle(), application.formConnections());
    application.run(form, show);
    return 0;
}
