// The floor for start-up time and memory: the smallest Qt Widgets program that shows an empty
// window of the main window's outer size, with a plain title of the same length, and nothing else.
// With --text it also shows one line of text in the default font, which tells how much of the gap
// to the real program is the cost of drawing any text at all.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floorview"));
    window.resize(339, 343);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("0. ,   0x00"), &window))->move(10, 255);
    window.show();
    return app.exec();
}
