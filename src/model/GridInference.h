#pragma once

#include "model/Tcable.h"

#include <cstdint>
#include <vector>

// The axis whose grid is inferred: X writes the X grid fields, Y and Z both write the YZ grid fields.
enum class TGridAxis { X, Y, Z };

// Derive the grid offset, spacing and node count of one axis from the electrodes in the table.
// With NbNodes 0 only the count changes (to 1).
void InferGridX(TCable& cable);
void InferGridY(TCable& cable);
void InferGridZ(TCable& cable);

// The smallest distance between electrodes, refined by the electrodes lying between the nodes of that
// step; stores it as the axis spacing (and the offset through MinimumCoordinate) and answers it.
// 0.0 when no two electrodes stand more than CoordinateTolerance apart.
float InferSpacing(TCable& cable, TGridAxis axis);
// The smallest coordinate of the electrodes; stores it as the axis offset and answers it.
float MinimumCoordinate(TCable& cable, TGridAxis axis);
// The largest coordinate of the electrodes; writes nothing.
float MaximumCoordinate(const TCable& cable, TGridAxis axis);

// Why InferSpacing finds the spacing it does on an axis: the first two electrodes found at the smallest
// distance, and the electrodes that lie between the nodes of that step and so shrink it, in the order
// they do. Numbers are 0 when no two electrodes stand more than CoordinateTolerance apart.
struct TSpacingCause {
    int32_t First = 0;
    int32_t Second = 0;
    float Distance = 0.0F;
    std::vector<int32_t> BetweenNodes;
};
TSpacingCause ExplainSpacing(const TCable& cable, TGridAxis axis);
