// The one main window: the digit's eight segments, the readout, the Invert box, the picture and
// the Settings group. It turns the controls' signals into the form logic's events and shows on the
// controls what the logic then holds; the rules themselves are the logic's (form_logic.h), the
// places the layout rule's (form_layout.h), and the settings file and the board the application's.
#pragma once

#include "form_connections.h"
#include "form_layout.h"
#include "form_logic.h"

#include <QScrollArea>

#include <functional>
#include <string>

class CheckBox;
class PictureControl;
class RadioGroup;
class ReadoutLabel;
class ShapeControl;

class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    using SettingsPathSource = std::function<std::string()>;

    // Builds the window, which reaches its settings file through connections, then runs
    // FormCreate; an error that escapes FormCreate is shown in the error box, and the window is
    // built all the same.
    explicit TForm1(FormConnections connections, QWidget* parent = nullptr);
    // The window over the settings file that settingsPath names, reached as the application
    // reaches it (Application::formConnections).
    explicit TForm1(SettingsPathSource settingsPath = {}, QWidget* parent = nullptr);

    ShapeControl* SA;
    ShapeControl* SG;
    ShapeControl* SD;
    ShapeControl* SB;
    ShapeControl* SF;
    ShapeControl* SE;
    ShapeControl* SC;
    ShapeControl* SH;
    ReadoutLabel* Label1;
    CheckBox* CheckBox9;
    RadioGroup* Sett;
    PictureControl* Image1;

    // The shape of segment i, in the order a..h.
    ShapeControl* segmentShape(Segment i) const;

    // The segment code and what the controls show, for the window's own tests and benchmarks.
    const FormLogic& logic() const { return formLogic; }

    void SAMouseDown(Qt::MouseButton button);
    void FormCreate();
    void SBMouseDown(Qt::MouseButton button);
    void SCMouseDown(Qt::MouseButton button);
    void SDMouseDown(Qt::MouseButton button);
    void SEMouseDown(Qt::MouseButton button);
    void SFMouseDown(Qt::MouseButton button);
    void SGMouseDown(Qt::MouseButton button);
    void SHMouseDown(Qt::MouseButton button);
    void FormClose();
    void SettClick();
    void CheckBox9Click();
    void Image1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void segmentMouseDown(Segment i, Qt::MouseButton button);
    // Brings every control up to what formLogic holds, with the controls' own signals blocked, so
    // that none of these changes comes back as the user's.
    void showLogic();
    void fitScrollExtent();
    void fitOuterFrame();

    // The model and the window's state as its controls show it, from creation to close.
    FormLogic formLogic;
    FormConnections connections;
    LayoutScale scale;
    QWidget* client;
    bool frameFitted = false;
};

// The program-wide window, set as soon as its construction begins.
extern TForm1* Form1;
