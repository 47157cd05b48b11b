#pragma once

#include "form1.h"
#include "shape_control.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

// What the window's tests set up alike: a fresh model, a folder of its own for the settings file,
// the window built over that file, and presses on its segments. A test class derives from it,
// calls initForm() in init() and resetForm() in cleanup().
class FormFixture {
protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TForm1> form;

    void initForm() {
        Model = SegmentModel{};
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
