/*
 * Turns a fitted grid into sentences for the operator: what was fitted, how far each electrode
 * stands from its node, and which nodes are empty. The functions read the grid without changing it
 * and return text with no line ends. Node indexes count from 0 in the grid and from 1 in the text.
 */
#include "geometry/FitReport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <utility>

namespace {

std::string Fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

std::string Node(const TNodePlace& place) {
    return "(" + std::to_string(place.Column + 1) + ", " + std::to_string(place.Row + 1) + ")";
}

std::string Shape(const TNominalGrid& grid) {
    const std::string along = Fixed(grid.XSpacing, 3) + " m apart";
    // A grid leaves the switch and is described below it, since it needs both sizes and both
    // spacings.
    switch (grid.Shape) {
    case TLayoutShape::StraightLine:
        return "a straight line of " + std::to_string(grid.XSize) + " nodes " + along;
    case TLayoutShape::CurvedLine:
        return "a curved line of " + std::to_string(grid.XSize) + " nodes " + along + " along it";
    case TLayoutShape::Grid:
        break;
    }
    return "a grid of " + std::to_string(grid.XSize) + " x " + std::to_string(grid.YSize) + " nodes " +
           Fixed(grid.XSpacing, 3) + " m by " + Fixed(grid.YSpacing, 3) + " m apart";
}

} // namespace

std::string DescribeNominalGrid(const TNominalGrid& grid) {
    return "the grid was fitted to the electrode positions: " + Shape(grid) + ", X at bearing " +
           Fixed(grid.Bearing, 1) + " degrees";
}

std::vector<std::string> DescribeNodeDistances(const TNominalGrid& grid, double tolerance) {
    // The tolerance applies to the smaller spacing: 0.25 on a grid of 5 m by 2 m allows 0.5 m.
    // This must match the limit used when the grid was fitted, or the reason given below would
    // quote a wrong distance.
    const double spacing =
        grid.Shape == TLayoutShape::Grid ? std::min(grid.XSpacing, grid.YSpacing) : grid.XSpacing;
    // Each place with whether it is kept, in number order.
    std::vector<std::pair<TNodePlace, bool>> places;
    for (const TNodePlace& place : grid.Kept) {
        places.emplace_back(place, true);
    }
    for (const TNodePlace& place : grid.LeftOut) {
        places.emplace_back(place, false);
    }
    // Kept and LeftOut are each in number order, but joined end to end they are not.
    std::sort(places.begin(), places.end(),
              [](const auto& a, const auto& b) { return a.first.Number < b.first.Number; });
    std::vector<std::string> lines;
    for (const auto& [place, kept] : places) {
        std::string line = "electrode " + std::to_string(place.Number) + " is " + Fixed(place.Distance, 3) +
                           " m from its node " + Node(place);
        if (!kept) {
            // SharedWith is 0 unless the electrode was within reach of its node and lost it to
            // another, so 0 here means it stood too far away.
            line += place.SharedWith != 0
                        ? ", which electrode " + std::to_string(place.SharedWith) + " holds nearer"
                        : ", more than the " + Fixed(tolerance * spacing, 3) + " m allowed";
            line += "; the arrays leave it out";
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> DescribeEmptyNodes(const TNominalGrid& grid) {
    // The pairs are (row, column), the reverse of the order in the text.
    std::set<std::pair<int32_t, int32_t>> held;
    for (const TNodePlace& place : grid.Kept) {
        held.emplace(place.Row, place.Column);
    }
    std::vector<std::string> lines;
    for (int32_t row = 0; row < grid.YSize; ++row) {
        for (int32_t column = 0; column < grid.XSize; ++column) {
            if (held.contains({row, column})) {
                continue;
            }
            // A line has a single row, so the column alone names the node. For a grid, Node reads
            // just the column and row of this temporary place.
            const std::string node = grid.Shape == TLayoutShape::Grid ? Node({0, column, row, 0.0, 0})
                                                                      : std::to_string(column + 1);
            lines.push_back("node " + node + " has no electrode");
        }
    }
    return lines;
}
