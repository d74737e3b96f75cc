/*
 * Steps the number in a line edit. The arrow buttons and the Up and Down keys, caught by an event
 * filter on the box, end in the same step routine, which announces the step, reads the box, moves
 * and writes the text back. The stored position is the starting point only when the text is not a
 * whole number.
 */
#include "ui/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TUpDown::TUpDown(QLineEdit* associate, int min, int max, int position, bool wrap, QWidget* parent)
    : QWidget(parent), Associate(associate), Min(min), Max(max), CurrentPosition(position), Wrap(wrap) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MakeArrow(Qt::UpArrow, 1));
    layout->addWidget(MakeArrow(Qt::DownArrow, -1));
    Associate->installEventFilter(this);
}

QToolButton* TUpDown::MakeArrow(Qt::ArrowType arrow, int delta) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    // Holding an arrow down repeats clicked, so it keeps stepping.
    button->setAutoRepeat(true);
    // Keyboard focus stays where it was, normally in the box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(16);
    connect(button, &QToolButton::clicked, this, [this, delta] { StepBy(delta); });
    return button;
}

void TUpDown::StepBy(int delta) {
    emit Changing();
    bool ok = false;
    const int typed = Associate->text().toInt(&ok);
    if (ok) {
        // With a range of 1 to 10, a typed 50 counts as 10: a step down gives 9, a step up gives 1
        // when wrapping and 10 otherwise.
        CurrentPosition = std::clamp(typed, Min, Max);
    }
    int next = CurrentPosition + delta;
    if (next > Max) {
        next = Wrap ? Min : Max;
    } else if (next < Min) {
        next = Wrap ? Max : Min;
    }
    CurrentPosition = next;
    Associate->setText(QString::number(CurrentPosition));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Associate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepBy(key == Qt::Key_Up ? 1 : -1);
            // Consumes the key so that the box does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
