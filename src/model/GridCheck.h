#pragma once

#include "model/Tcable.h"

#include <cstdint>
#include <string>

// The most nodes a grid has along one axis.
inline constexpr int32_t MaxGridNodes = 2000;

// Why the grid of the document cannot be built or generated over, or an empty text when it can.
// Each axis needs 1 to MaxGridNodes nodes and a spacing that is finite, not negative and not
// denormal; a spacing of 0 only on an axis of one node. An axis with too many nodes has them from
// grid inference, so the text then names the electrodes that make the inferred spacing that small.
// The second axis is named Z for a borehole survey, Y otherwise.
std::string GridProblem(const TCable& cable, bool borehole);
