#pragma once

#include "draw/PictureColours.h"
#include "draw/PictureLayout.h"

#include <QRectF>
#include <QTransform>

#include <vector>

class QPainter;

// Round tick values (1, 2 or 5 times a power of ten apart) from low to high, about `target` of them.
std::vector<double> NiceTicks(double low, double high, int target);

// The frame of the plotting area, the ticks and labels of the visible world, and the captions.
void PaintAxes(QPainter& painter, const TPictureLayout& layout, const QRectF& plot,
               const QTransform& worldToPage);

// The colour bar of a continuous scale, or the palette of a qualitative one, with its caption.
void PaintColourBar(QPainter& painter, const TColourScale& scale, const QRectF& bar);
