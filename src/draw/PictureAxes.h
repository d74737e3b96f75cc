#pragma once

#include "draw/PictureColours.h"
#include "draw/PictureLayout.h"
#include "draw/ScaleTicks.h"

#include <QRectF>
#include <QTransform>

#include <vector>

class QPainter;

// The frame of the plotting area, the ticks and labels of the visible world, and the captions.
void PaintAxes(QPainter& painter, const TPictureLayout& layout, const QRectF& plot,
               const QTransform& worldToPage);

// How far to the right of a colour bar its labels and caption reach (pixels).
inline constexpr double ColourBarTextRoom = 88.0;

// The colour bar of a continuous scale, or the palette of a qualitative one, in `bar`: the
// minimum, the maximum and the round values that fit labelled to its right, the caption (with
// the units) along the right edge of the room; nothing reaches further than ColourBarTextRoom
// to the right of the bar.
void PaintColourBar(QPainter& painter, const TColourScale& scale, const QRectF& bar);
