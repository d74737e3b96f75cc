/*
 * Watches the first step's widget through an event filter, matches the label's visibility to its
 * enabled state and lets the events through.
 */
#include "ui/StartHint.h"

#include <QEvent>

TStartHint::TStartHint(const QString& text, QWidget* firstStep) : QLabel(text), FirstStep(firstStep) {
    setAlignment(Qt::AlignCenter);
    FirstStep->installEventFilter(this);
}

bool TStartHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FirstStep && event->type() == QEvent::EnabledChange) {
        setVisible(FirstStep->isEnabled());
    }
    return QLabel::eventFilter(watched, event);
}
