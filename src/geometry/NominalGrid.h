#pragma once

#include "geometry/SurveyedPositions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How far an electrode may stand from its node, as a fraction of the grid spacing (the smaller one
// of a grid), before it is left out.
inline constexpr double DefaultSnapTolerance = 0.25;
// The tolerances both programs take (--snap-tolerance in the option table) stay above 0, and below
// one half so that no point lies within reach of two nodes.

// What the surveyed positions form: a straight line, a gently curved line, or a grid of rows.
enum class TLayoutShape { StraightLine, CurvedLine, Grid };

// The node of one electrode and how far the surveyed position stands from it (metres, horizontal).
struct TNodePlace {
    int32_t Number = 0;
    int32_t Column = 0;
    int32_t Row = 0;
    double Distance = 0.0;
    // The electrode kept on the same node, for an electrode left out because it shares a node.
    int32_t SharedWith = 0;
};

// The nominal grid fitted to surveyed positions. Columns run along X (for a line, along the line in
// the order of the electrode numbers), rows along Y; node (i, j) stands at (i XSpacing, j YSpacing).
struct TNominalGrid {
    TLayoutShape Shape = TLayoutShape::StraightLine;
    // The direction of the X axis, in degrees clockwise from north (the surveyed Y axis), 0 to 360.
    double Bearing = 0.0;
    double XSpacing = 0.0;
    // 0 for a line.
    double YSpacing = 0.0;
    int32_t XSize = 1;
    int32_t YSize = 1;
    // The electrodes on a node, and those left out, each in number order.
    std::vector<TNodePlace> Kept;
    std::vector<TNodePlace> LeftOut;
};

struct TGridFit {
    std::optional<TNominalGrid> Grid;
    // Why no grid could be fitted, when none was.
    std::string Problem;
};

// Fits the nominal grid of the horizontal surveyed positions: the bearing of a line (or the two axes
// of a grid) from the directions to the nearest neighbours, refined by least squares; the spacing
// from the neighbour distances along the axes; the offsets from the positions' phases along the axes.
// A line is recognised when most electrodes lie in a corridor of `tolerance` times the spacing
// around a straight or, failing that, a parabolic fitted line; it is then measured along the fitted
// line. Every electrode further than `tolerance` times the spacing from its node, or on a node that
// a nearer electrode holds, is left out. Columns and rows are numbered in the direction that best
// follows the electrode numbers.
TGridFit FitNominalGrid(const std::vector<TSurveyedPosition>& positions,
                        double tolerance = DefaultSnapTolerance);
