#pragma once

#include <QImage>
#include <QString>

// Reads one of the pictures built into the program with the reader that Qt itself holds for the
// format named. Left to guess the format, Qt would first load and ask every image plug-in there is.
QImage resourceImage(const QString& path, const char* format);
