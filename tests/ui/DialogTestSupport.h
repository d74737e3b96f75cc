#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <functional>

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

// Runs `answer` on the next modal dialog of type TDialog as soon as it is the active modal window;
// call it before the command that opens the dialog. When no such dialog comes within a minute, the
// test program stops with a message naming the dialog: a test never goes on as if it had answered.
template <typename TDialog>
void WhenModal(std::function<void(TDialog&)> answer, QDeadlineTimer deadline = QDeadlineTimer(60000)) {
    QTimer::singleShot(10, [answer, deadline] {
        if (auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
        } else if (deadline.hasExpired()) {
            qFatal("No %s dialog became the active modal window", TDialog::staticMetaObject.className());
        } else {
            WhenModal<TDialog>(answer, deadline);
        }
    });
}
