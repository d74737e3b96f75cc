#pragma once

#include <cstdint>
#include <vector>

// Positions along one axis fitted to nodes Origin + Spacing × index.
struct TAxisFit {
    double Origin = 0.0;
    double Spacing = 0.0;
    std::vector<int64_t> Index;
    // Coordinate minus its node.
    std::vector<double> Residual;
};

// The median of the values (the upper one of an even count); 0 for none.
double Median(std::vector<double> values);

// Fits nodes to coordinates that stand about `spacing` apart, with scatter: walks the sorted coordinates
// and opens a new node wherever one stands a rounded number of spacings from the mean of the node
// before (so an error in the first spacing does not add up along the axis), then fits origin and
// spacing by least squares to the coordinates within `tolerance` × spacing of their node, twice.
TAxisFit FitAxis(const std::vector<double>& coordinates, double spacing, double tolerance);
