/*
 * Draws the relative resolution of mesh cells as coloured rectangles with axes and a colour bar,
 * once a background task has its figures. Until then only the caption is painted, and the task's
 * Ready signal brings the repaint. Alone, the section fits itself to its widget; under a canvas it
 * borrows that canvas's horizontal transform and repaints whenever the view changes. The layout
 * and the transform read the mesh, so they may be asked for only after Measured is true.
 */
#include "ui/ResolutionSection.h"

#include "draw/PictureAxes.h"
#include "draw/PicturePainter.h"
#include "model/Sequence.h"
#include "ui/PictureCanvas.h"
#include "ui/ResolutionTask.h"

#include <QLocale>
#include <QPainter>

namespace {

constexpr int SectionHeight = 220;

// The ratio of two resolutions, from 0 to 1, without units.
TColourScale RelativeScale() {
    TColourScale scale;
    scale.Kind = TColourScale::TKind::Linear;
    scale.Low = 0.0;
    scale.High = 1.0;
    scale.Caption = QObject::tr("R / Rc");
    return scale;
}

} // namespace

TResolutionSection* TResolutionSection::Make(const TSequence& sequence, bool borehole) {
    // The task has no parent yet, so it must be deleted here when it does not apply; otherwise the
    // section's constructor takes it over.
    auto* task = new TResolutionTask(sequence, borehole, nullptr);
    if (!task->Applies()) {
        delete task;
        return nullptr;
    }
    return new TResolutionSection(sequence, task);
}

TResolutionSection::TResolutionSection(const TSequence& sequence, TResolutionTask* task)
    : Task(task), Offset(sequence.XGridOffset), Spacing(sequence.XGridSpacing) {
    setObjectName("ResolutionSection");
    Task->setParent(this);
    setMinimumHeight(SectionHeight);
    connect(Task, &TResolutionTask::Ready, this, qOverload<>(&QWidget::update));
}

bool TResolutionSection::Measured() const {
    return Task->Done();
}

QString TResolutionSection::Caption() const {
    const QString measure = tr("Model resolution of each cell, relative to all configurations (R / Rc)");
    return Measured() ? tr("%1: ARMR %2").arg(measure, QLocale().toString(Task->Figures().Armr, 'f', 3))
                      : tr("%1: measuring...").arg(measure);
}

// The canvas is kept as a plain pointer and read at each paint, so it must live as long as the
// section is drawn under it.
void TResolutionSection::AlignUnder(const TPictureCanvas* canvas) {
    Above = canvas;
    connect(canvas, &TPictureCanvas::ViewChanged, this, qOverload<>(&QWidget::update));
}

TPictureLayout TResolutionSection::SectionLayout() const {
    const TResolutionFigures figures = Task->Figures();
    const TDesignMesh& mesh = figures.Mesh;
    TPictureLayout layout;
    // Mesh edges are counted in node spacings and world Y points up, so depths become negative: a
    // last row edge of 3 at a spacing of 5 m gives bounds from Y = -15 to 0.
    const double depth = mesh.RowEdges.back() * Spacing;
    layout.Bounds = QRectF(Offset + mesh.ColumnEdges.front() * Spacing, -depth,
                           (mesh.ColumnEdges.back() - mesh.ColumnEdges.front()) * Spacing, depth);
    // Under a pseudosection the depth fills the section's height; alone, both axes keep one scale.
    layout.EqualScales = Above == nullptr;
    layout.DepthAxis = true;
    layout.XCaption = tr("X (m)");
    layout.YCaption = tr("Depth (m)");
    layout.Scale = RelativeScale();
    return layout;
}

QTransform TResolutionSection::WorldToWidget() const {
    const QTransform own = FitTransform(SectionLayout(), PlotArea(QRectF(rect())));
    if (Above == nullptr) {
        return own;
    }
    const QTransform across = Above->WorldToWidget();
    // The canvas's transform counts pixels from its own left edge. With the canvas at 200 in the
    // window and the section at 190, a shift of 10 puts each X below its place in the canvas. Both
    // widgets must be in the same window.
    const double shift = Above->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    // Only the horizontal scale and offset come from the canvas; its vertical zoom and pan leave
    // the depth axis alone.
    return {across.m11(), 0.0, 0.0, own.m22(), across.dx() + shift, own.dy()};
}

void TResolutionSection::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRectF page = rect();
    const QRectF plot = PlotArea(page);
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left() + 8.0, page.top(), page.width() - 16.0, plot.top() - page.top()),
                     Qt::AlignLeft | Qt::AlignVCenter, Caption());
    if (!Measured()) {
        return;
    }
    const TResolutionFigures figures = Task->Figures();
    const TDesignMesh& mesh = figures.Mesh;
    const TPictureLayout layout = SectionLayout();
    const QTransform toPage = WorldToWidget();
    painter.save();
    // Zoom or pan in the canvas can carry cells beyond the plot, where they would cover the
    // caption and the colour bar.
    painter.setClipRect(plot);
    for (int column = 0; column < mesh.Columns(); ++column) {
        for (int row = 0; row < mesh.Rows(); ++row) {
            // The second corner lies deeper, at a smaller Y, so the rectangle has a negative
            // height until it is normalized.
            const QRectF cell(
                QPointF(Offset + mesh.ColumnEdges[column] * Spacing, -mesh.RowEdges[row] * Spacing),
                QPointF(Offset + mesh.ColumnEdges[column + 1] * Spacing, -mesh.RowEdges[row + 1] * Spacing));
            const double relative = figures.Relative[static_cast<size_t>(mesh.Cell(column, row))];
            painter.fillRect(toPage.mapRect(cell.normalized()), ScaleColour(layout.Scale, relative));
        }
    }
    // Lifts the clip before the axes and the colour bar, which draw outside the plot.
    painter.restore();
    PaintAxes(painter, layout, plot, toPage);
    PaintColourBar(painter, layout.Scale, QRectF(plot.right() + 16.0, plot.top(), 16.0, plot.height()));
}
