#pragma once

#include "draw/PictureColours.h"
#include "draw/PictureOptions.h"
#include "model/Sequence.h"
#include "picture/PlotPoints.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One drawn point: where (in metres, upwards positive), which plotting point, and its colour.
struct TMark {
    QPointF At;
    size_t Point = 0;
    QColor Fill;
    // |K| is above the user's limit.
    bool Exceeds = false;
    // How many marks stand at this place, this one included.
    int32_t Count = 1;
    // A mark drawn later stands at the same place and hides this one: it is not painted.
    bool Covered = false;
};

// Everything a picture shows, in world coordinates: metres, upwards positive, so pseudo-depths
// and borehole Z (positive downwards) are drawn as negative heights.
struct TPictureLayout {
    std::vector<TMark> Marks;
    std::vector<QPointF> Electrodes;
    std::vector<QLineF> Boreholes;
    // The world rectangle the picture fits, with a margin around marks and electrodes.
    QRectF Bounds;
    // Plan views and borehole sections keep one scale for both axes.
    bool EqualScales = false;
    // The vertical axis is labelled as depth below the surface.
    bool DepthAxis = false;
    QString XCaption;
    QString YCaption;
    TColourScale Scale;
    // The |K| above which marks are ringed.
    std::optional<double> KLimit;
    // Drawn above the plot when not empty (exported pictures), cut short to leave room for the notes
    // on the marks at the right.
    QString Title;
};

// The picture a survey opens with: the borehole section, a surface line's pseudosection, or
// the plan view of a surface grid.
TPictureView DefaultView(const TSequence& sequence, bool borehole);

// The colours a view opens with: pseudo-depth for plan views, injection for sections.
TColourBy DefaultColour(const TPictureView& view);

// The rows (by ascending Y), then the columns (by ascending X) of the defined surface electrodes.
std::vector<TGridLine> GridLines(const TSequence& sequence);

// The marks at the place of the given one, in drawing order (the one on top last).
std::vector<size_t> MarksAtPlaceOf(const TPictureLayout& layout, size_t mark);

// The marks, electrodes and axes of the chosen view.
TPictureLayout LayoutPicture(const TSequence& sequence, const std::vector<TPlotPoint>& points,
                             const TPictureOptions& options);
