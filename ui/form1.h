#pragma once

#include "segment_code.h"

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
// port-bit group. It owns the controls and the event handlers; the values it shows live in Model.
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
    void fitScrollExtent();
    void fitOuterFrame();
    // One line on stderr: what failed, the settings file's path and the reason.
    void reportSettingsFault(const char* what, const std::error_code& error) const;

    SettingsPathSource settingsPath;
    // Empty until FormCreate has asked settingsPath, so a creation that failed saves nothing.
    std::string settingsFile;
    QWidget* client;
    bool frameFitted = false;
};

// The program-wide window, set as soon as its construction begins.
extern TForm1* Form1;

// The program-wide segment code: wiring, port byte and the segment being rewired.
extern SegmentModel Model;

// Brings the segment colours and the readout up to date with Model and the Invert box.
void UpdateDisplay();
