#pragma once

#include "model/Tcable.h"

#include <cstdint>
#include <string>
#include <vector>

// An electrode that stands further than CoordinateTolerance from every node of the grid, so that the
// lookups of the generators never find it.
struct TOffGridElectrode {
    int32_t Number = 0;
    // The nearest node, and how far the electrode stands from it along each axis (metres).
    float NodeX = 0.0F;
    float NodeYZ = 0.0F;
    double OffX = 0.0;
    double OffYZ = 0.0;
};

// The defined electrodes (slots 1 to 1999) that the grid of the cable misses, in number order: for a
// surface survey X and Y are compared with the nodes, for a borehole survey X and Z. Nodes are placed
// as the generators place them.
std::vector<TOffGridElectrode> FindOffGridElectrodes(const TCable& cable, bool borehole);

// One line per electrode ("electrode 7 is 0.120 m off the grid in X and 0.000 m in Y, nearest node
// (12.00, 0.00)").
std::vector<std::string> DescribeOffGrid(const std::vector<TOffGridElectrode>& electrodes, bool borehole);
