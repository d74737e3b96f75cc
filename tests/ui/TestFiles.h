#pragma once

#include "MainWindowFixture.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <stdexcept>

// Writes the bytes to the file, making its folder first; throws when that fails.
inline QString WriteFile(const QString& fileName, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write the test file");
    }
    return fileName;
}

// The bytes of the file; empty when it cannot be read.
inline QByteArray ReadFile(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Triggers the main window's action of that object name, as its menu entry or shortcut would.
inline void Trigger(TMainWindowFixture& fixture, const char* action) {
    fixture.Window().findChild<QAction*>(action)->trigger();
}
