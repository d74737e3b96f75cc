#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QTest>
#include <QtGlobal>

// The control named `name` inside a window; ends the test program when it is missing.
template <typename T> T* Child(const QObject& window, const char* name) {
    auto* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("No control named %s", name);
    }
    return child;
}

// Clicks a radio button or check box on its indicator, where a click always lands.
inline void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
