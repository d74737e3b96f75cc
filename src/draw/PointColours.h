#pragma once

#include "draw/PictureColours.h"
#include "draw/PictureOptions.h"
#include "picture/PlotPoints.h"

#include <QColor>

#include <cstddef>
#include <vector>

// The colours of a picture's points and the scale they follow.
struct TPointColours {
    TColourScale Scale;
    // The colour of each plotting point, by its index.
    std::vector<QColor> Fills;
};

// Colours the points as chosen. A continuous scale runs from the least to the largest value among
// the drawn points; injections and current pairs take the qualitative palette in turn. The scale's
// caption says what the colours show, with the units.
TPointColours ColourPoints(TColourBy colourBy, bool borehole, const std::vector<TPlotPoint>& points,
                           const std::vector<size_t>& drawn);
