#pragma once

#include "check_box.h"
#include "form1.h"
#include "picture_control.h"
#include "radio_group.h"
#include "readout_label.h"
#include "shape_control.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <string>

// The window's twelve controls by their names in the design, for tables of controls.
inline std::map<QString, QWidget*> designControls(const TForm1& form) {
    const std::map<QString, QWidget*> controls{{"SA", form.SA},
                                               {"SB", form.SB},
                                               {"SC", form.SC},
                                               {"SD", form.SD},
                                               {"SE", form.SE},
                                               {"SF", form.SF},
                                               {"SG", form.SG},
                                               {"SH", form.SH},
                                               {"Label1", form.Label1},
                                               {"Image1", form.Image1},
                                               {"CheckBox9", form.CheckBox9},
                                               {"Sett", form.Sett}};
    return controls;
}

// What the window's tests set up alike: a folder of its own for the settings file, the window
// built over that file, and presses on its segments. A test class derives from it, calls
// initForm() in init() and resetForm() in cleanup().
class FormFixture {
protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TForm1> form;

    void initForm() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    void resetForm() { form.reset(); }

    QString savPath() const { return dir->filePath(QStringLiteral("segmentor.sav")); }

    void writeSav(const QByteArray& content) {
        QFile file(savPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    QByteArray readSav() const {
        QFile file(savPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Builds the window over the settings file; it stays hidden until the test shows it.
    void openForm() {
        const std::string path = savPath().toStdString();
        form = std::make_unique<TForm1>([path] { return path; });
    }

    void press(Segment i, Qt::MouseButton button) {
        QTest::mousePress(form->segmentShape(i), button, {}, QPoint(5, 5));
        QTest::mouseRelease(form->segmentShape(i), button, {}, QPoint(5, 5));
    }
};
