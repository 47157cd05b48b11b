// A control whose mouse handler loses a block of memory, pressed once through the program's own
// Application on the offscreen platform. LeakSanitizer must report that block when the program
// ends: a suppression or option that hid it would hide leaks of the window's own handlers too.
#include "application.h"

#include <QTest>
#include <QWidget>

namespace {

class LeakingControl : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override {
        // Written through a volatile pointer so that the allocation cannot be optimised away.
        lost_ = new char[48]();
        lost_ = nullptr;
    }

private:
    char* volatile lost_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    LeakingControl control;
    control.resize(20, 20);
    control.show();
    QTest::mouseClick(&control, Qt::LeftButton);
    return 0;
}
