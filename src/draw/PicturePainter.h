#pragma once

#include "draw/PictureLayout.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <optional>

class QPainter;

// The radius of a point mark on the page (pixels).
inline constexpr double MarkRadius = 4.0;

// The radius of a mark that stands for `count` points at one place: larger for more points, at most
// twice the radius of one.
double MarkRadiusOf(int32_t count);

// The plotting area inside a page: room for the axes on the left and below, the colour bar on
// the right.
QRectF PlotArea(const QRectF& page);

// The transform that fits the layout's bounds into the plotting area, upwards positive; plan
// views and borehole sections keep one scale for both axes.
QTransform FitTransform(const TPictureLayout& layout, const QRectF& plotArea);

// Draws the picture on the page: the marks and electrodes through the world-to-page transform,
// clipped to the plotting area, then the axes and the colour bar.
void PaintPicture(QPainter& painter, const TPictureLayout& layout, const QRectF& page,
                  const QTransform& worldToPage);

// The mark whose disc holds the page position, the last drawn first, covered marks left out; none
// when no mark is hit.
std::optional<size_t> MarkAt(const TPictureLayout& layout, const QTransform& worldToPage, QPointF at);
