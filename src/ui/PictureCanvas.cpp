/*
 * Draws a laid-out picture in a widget and turns mouse input into zoom, pan, tooltips and point
 * clicks. The fit to the plot area is worked out afresh from the widget's size at each use, and
 * View adds the operator's zoom and pan on top. Painting and hit tests both go through
 * WorldToWidget, so a mark is found where it is drawn. Changes to the layout or to View end in
 * Redraw, which repaints and tells whoever follows the view.
 */
#include "ui/PictureCanvas.h"

#include "draw/PicturePainter.h"
#include "draw/PointText.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {
// Per notch of the wheel (120 units).
constexpr double ZoomPerNotch = 1.25;
// A press that moves less than this (pixels) before release is a click.
constexpr int ClickSlack = 3;
} // namespace

TPictureCanvas::TPictureCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setMinimumSize(400, 300);
}

// Only the pointer to the points is kept, so they must outlive their use here, and the marks'
// Point values must be valid indices into them.
void TPictureCanvas::SetLayout(TPictureLayout layout, const std::vector<TPlotPoint>* points, bool fit) {
    Shown = std::move(layout);
    Points = points;
    if (fit) {
        View.reset();
    }
    Redraw();
}

void TPictureCanvas::Fit() {
    View.reset();
    Redraw();
}

void TPictureCanvas::Redraw() {
    update();
    emit ViewChanged();
}

QTransform TPictureCanvas::WorldToWidget() const {
    return FitTransform(Shown, PlotArea(QRectF(rect()))) * View;
}

std::optional<size_t> TPictureCanvas::PointAt(QPoint at) const {
    if (const auto mark = MarkAt(Shown, WorldToWidget(), QPointF(at))) {
        return Shown.Marks[*mark].Point;
    }
    return std::nullopt;
}

// The text of each point at the mark's place, the one on top first.
QString TPictureCanvas::PlaceText(size_t mark) const {
    const std::vector<size_t> marks = MarksAtPlaceOf(Shown, mark);
    QStringList texts;
    for (auto at = marks.rbegin(); at != marks.rend(); ++at) {
        texts << PointText((*Points)[Shown.Marks[*at].Point]);
    }
    return texts.join(QLatin1Char('\n'));
}

bool TPictureCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const auto mark = MarkAt(Shown, WorldToWidget(), QPointF(help->pos()));
        if (mark && Points != nullptr) {
            QToolTip::showText(help->globalPos(), PlaceText(*mark), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void TPictureCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPicture(painter, Shown, QRectF(rect()), WorldToWidget());
}

void TPictureCanvas::wheelEvent(QWheelEvent* event) {
    const double factor = std::pow(ZoomPerNotch, event->angleDelta().y() / 120.0);
    const QPointF at = event->position();
    // Moves the mouse position to the origin, scales and moves back, so the world point under the
    // mouse stays put. One notch up gives a factor of 1.25, two give 1.5625, one down gives 0.8.
    View *= QTransform::fromTranslate(-at.x(), -at.y()) * QTransform::fromScale(factor, factor) *
            QTransform::fromTranslate(at.x(), at.y());
    Redraw();
    event->accept();
}

void TPictureCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        DragFrom = event->position().toPoint();
        Dragged = false;
    }
}

void TPictureCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!DragFrom) {
        return;
    }
    const QPoint now = event->position().toPoint();
    const QPoint step = now - *DragFrom;
    // DragFrom stays at the press until the slack is passed, so slow moves add up: an offset of
    // (1, 1) has length 2 and is still a click, (2, 1) has length 3 and starts the pan.
    if (!Dragged && step.manhattanLength() < ClickSlack) {
        return;
    }
    Dragged = true;
    View *= QTransform::fromTranslate(step.x(), step.y());
    DragFrom = now;
    Redraw();
}

void TPictureCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !DragFrom) {
        return;
    }
    const bool click = !Dragged;
    DragFrom.reset();
    if (click) {
        if (const auto point = PointAt(event->position().toPoint())) {
            emit PointClicked(*point);
        }
    }
}
