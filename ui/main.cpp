#include "application.h"
#include "form1.h"

int main(int argc, char** argv) {
    // The window lays itself out for the screen's resolution; Qt must not scale it a second time.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    Application app(argc, argv);
    TForm1 form(Application::formConnections({}, app.boardPort()));
    form.show();
    app.exec();
    return 0;
}
