#include "ui/Main.h"

#include "ui/ElectrodeGridView.h"
#include "ui/GuardedHandler.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

bool TakesTabFocus(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisible() && widget->isEnabled();
}

// A radio button of a group hands the focus on to the checked one beside it.
QWidget* CheckedSibling(QWidget* widget) {
    if (auto* radio = qobject_cast<QRadioButton*>(widget); radio != nullptr && !radio->isChecked()) {
        for (QRadioButton* sibling : radio->parentWidget()->findChildren<QRadioButton*>()) {
            if (sibling->isChecked() && TakesTabFocus(sibling)) {
                return sibling;
            }
        }
    }
    return widget;
}

// The focus as the Tab key gives it, with the focus mark drawn.
void FocusWithMark(QWidget* widget) {
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::TabFocusReason);
}

} // namespace

void TMainFrm::BuildKeyboard() {
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Saveas1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Rubriquedaide1->setShortcut(QKeySequence(Qt::Key_F1));
    File1->addSeparator()->setObjectName("N3");
    Quit1 = File1->addAction("&Quit");
    Quit1->setObjectName("Quit1");
    Quit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ConnectHandler(Quit1, &QAction::triggered, this, &TMainFrm::Quit1Click);

    // Compute from the keyboard, in the last step only.
    ComputeShortcut = new QAction(this);
    ComputeShortcut->setObjectName("ComputeShortcut");
    ComputeShortcut->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                   QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    addAction(ComputeShortcut);
    ConnectHandler(ComputeShortcut, &QAction::triggered, this, &TMainFrm::ComputeShortcutClick);

    MenuBarShortcut = new QAction(this);
    MenuBarShortcut->setObjectName("MenuBarShortcut");
    MenuBarShortcut->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(MenuBarShortcut);
    ConnectHandler(MenuBarShortcut, &QAction::triggered, this, &TMainFrm::MenuBarShortcutClick);

    // Tab leaves the grid like any other control (Ctrl+Tab too, also from an open cell editor); the
    // arrow keys and Enter move between its cells.
    StringGrid->setTabKeyNavigation(false);
    auto* leaveForward = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), StringGrid);
    leaveForward->setObjectName("LeaveGridForward");
    leaveForward->setContext(Qt::WidgetWithChildrenShortcut);
    ConnectGuarded(leaveForward, &QShortcut::activated, this, [this] { LeaveGrid(true); });
    auto* leaveBack = new QShortcut(StringGrid);
    leaveBack->setObjectName("LeaveGridBack");
    leaveBack->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    leaveBack->setContext(Qt::WidgetWithChildrenShortcut);
    ConnectGuarded(leaveBack, &QShortcut::activated, this, [this] { LeaveGrid(false); });
    // The application's focus widget is the new one when the change is told.
    ConnectGuarded(qApp, &QApplication::focusChanged, this,
                   [this] { WatchGridEditorKeys(QApplication::focusWidget()); });
    ConnectStepFocus();
}

void TMainFrm::Quit1Click() {
    close();
}

void TMainFrm::ComputeShortcutClick() {
    if (ComputeBtn->isVisible() && ComputeBtn->isEnabled()) {
        ComputeBtn->click();
    }
}

// The first menu opens, and the arrow keys go on from there.
void TMainFrm::MenuBarShortcutClick() {
    menuBar()->setActiveAction(File1->menuAction());
}

// After the handlers of the step buttons: the focus goes to the first control of the step shown.
void TMainFrm::ConnectStepFocus() {
    const auto focusOnClick = [this](QPushButton* button, QWidget* step) {
        ConnectGuarded(button, &QPushButton::clicked, this, [this, step] { FocusStep(step); });
    };
    focusOnClick(Next1Btn, ElectrodeLocationGb);
    focusOnClick(Previous2Btn, TypeOfMeasurementGb);
    focusOnClick(Next2Btn, StringGrid);
    focusOnClick(Previous3Btn, ElectrodeLocationGb);
    focusOnClick(New3Btn, QuadripolePanel1);
    focusOnClick(Previous4Btn, StringGrid);
}

// A step that is not shown (Next refused) keeps the focus where it is.
void TMainFrm::FocusStep(QWidget* step) {
    if (!step->isVisible()) {
        return;
    }
    if (TakesTabFocus(step)) {
        FocusWithMark(step);
        return;
    }
    for (QWidget* next = step->nextInFocusChain(); step->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (TakesTabFocus(next)) {
            FocusWithMark(CheckedSibling(next));
            return;
        }
    }
}

void TMainFrm::LeaveGrid(bool forward) {
    QWidget* next = StringGrid;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != StringGrid && (StringGrid->isAncestorOf(next) || !TakesTabFocus(next)));
    if (next != StringGrid) {
        FocusWithMark(next);
    }
}

// A cell editor would take Ctrl+Z for its own text; the window's Undo and Redo are heard instead.
void TMainFrm::WatchGridEditorKeys(QWidget* focused) {
    if (focused != nullptr && focused != StringGrid && StringGrid->isAncestorOf(focused)) {
        focused->installEventFilter(this);
    }
}

bool TMainFrm::GridEditorUndoKey(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        !StringGrid->isAncestorOf(static_cast<QWidget*>(watched))) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    return pressed == Undo1->shortcut() || pressed == Redo1->shortcut();
}
