#pragma once

#include "picture/PlotPoints.h"

#include <QString>

// The hover text of a point: "#123  A 1  B 2  M 5  N 6  K −75.40  injection 14".
QString PointText(const TPlotPoint& point);
