#pragma once

#include "geometry/NominalGrid.h"

#include <string>
#include <vector>

// What was fitted, one line: "the grid was fitted to the electrode positions: a straight line of 24
// nodes 2.500 m apart at bearing 30.0 degrees".
std::string DescribeNominalGrid(const TNominalGrid& grid);

// How far each electrode stands from its node, one line each in number order; those left out say why
// ("electrode 7 is 0.700 m from its node (6, 1), more than the 0.625 m allowed; the arrays leave it
// out"). Nodes are counted from 1 as (column, row).
std::vector<std::string> DescribeNodeDistances(const TNominalGrid& grid, double tolerance);

// The nodes of the grid that hold no kept electrode, one line each in node order: "node 18 has no
// electrode" on a line, "node (3, 2) has no electrode" on a grid.
std::vector<std::string> DescribeEmptyNodes(const TNominalGrid& grid);
