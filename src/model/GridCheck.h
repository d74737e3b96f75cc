#pragma once

#include "model/Tcable.h"

#include <cstdint>
#include <string>

// The most nodes a grid has along one axis.
inline constexpr int32_t MaxGridNodes = 2000;

// The least distance between neighbouring nodes (metres): sequence files write coordinates to 0.01 m, so
// nodes closer than that would be written at one position.
inline constexpr float LeastNodeSpacing = 0.01F;

// Why the grid of the document cannot be built or generated over, or an empty text when it can.
// Each axis needs 1 to MaxGridNodes nodes and a spacing that is finite, not negative and not
// denormal; a spacing of 0 only on an axis of one node, and one under LeastNodeSpacing on none. An axis with
// too many nodes has them from grid inference, so the text then names the electrodes that make the inferred
// spacing that small. The second axis is named Z for a borehole survey, Y otherwise.
std::string GridProblem(const TCable& cable, bool borehole);

// Why neighbouring nodes of an axis of several nodes would stand closer than LeastNodeSpacing, as
// "the X grid spacing 0.001 is under 0.01 m: ..."; an empty text when they would not.
std::string CrowdedNodesProblem(const TCable& cable, bool borehole);
