#pragma once

#include <vector>

// The model cells under a line of electrodes at profile distance 0, 1, ..., N - 1, infinite along the
// strike: columns 0.5 wide over [0, N - 1]; rows from the surface, the first 0.25 thick and each next
// 1.1 times thicker, until the bottom reaches (N - 1) / 5.
struct TDesignMesh {
    int Electrodes = 0;
    std::vector<double> ColumnEdges;
    std::vector<double> RowEdges;

    int Columns() const { return static_cast<int>(ColumnEdges.size()) - 1; }
    int Rows() const { return static_cast<int>(RowEdges.size()) - 1; }
    int Cells() const { return Columns() * Rows(); }
    // Cell index of a column and a row: rows of one column are contiguous.
    int Cell(int column, int row) const { return column * Rows() + row; }
};

// The mesh of the resolution measure; depth and widthPad enlarge it (the sensitivity tests use them).
TDesignMesh MakeDesignMesh(int electrodes, double depth = -1.0, double widthPad = 0.0);
