/*
 * Puts a panel in a scroll area of fixed width and follows the panel's own showing and hiding
 * through an event filter.
 */
#include "ui/PanelScrollArea.h"

#include <QEvent>

#include <QStyle>
#include <algorithm>

TPanelScrollArea::TPanelScrollArea(QWidget* panel, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(panel);
    setFixedWidth(WidthFor(panel));
    panel->installEventFilter(this);
}

int TPanelScrollArea::WidthFor(const QWidget* panel) {
    // Room for the bar is kept even while none shows: a least width of 260 and a bar of 14 give
    // 274.
    return std::max(panel->minimumWidth(), panel->minimumSizeHint().width()) +
           panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

bool TPanelScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        setVisible(event->type() == QEvent::ShowToParent);
    }
    return QScrollArea::eventFilter(watched, event);
}
