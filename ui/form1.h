#pragma once

#include "form_logic.h"

#include <QScrollArea>

#include <functional>
#include <string>
#include <system_error>

class CheckBox;
class PictureControl;
class RadioGroup;
class ReadoutLabel;
class ShapeControl;

// The one main window: the digit's eight segments, the readout, the Invert box, the picture and the
// port-bit group. It owns the controls and the form logic; its event handlers hand each event to
// the logic and then show on the controls what the logic holds.
class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    using SettingsPathSource = std::function<std::string()>;

    // settingsPath names the settings file. It is asked once, when the window is created; the file
    // it names then is the one read at start and written at close.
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
    // One line on stderr: what failed, the settings file's path and the reason.
    void reportSettingsFault(const char* what, const std::error_code& error) const;

    // The model and the window's state as its controls show it, from creation to close.
    FormLogic formLogic;
    SettingsPathSource settingsPath;
    // Empty until FormCreate has asked settingsPath, so a creation that failed saves nothing.
    std::string settingsFile;
    QWidget* client;
    bool frameFitted = false;
};

// The program-wide window, set as soon as its construction begins.
extern TForm1* Form1;
