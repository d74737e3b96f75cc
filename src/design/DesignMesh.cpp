/*
 * Builds the cell edges in units of the electrode spacing, with even columns and rows that thicken
 * downwards.
 */
#include "design/DesignMesh.h"

TDesignMesh MakeDesignMesh(int electrodes, double depth, double widthPad) {
    TDesignMesh mesh;
    mesh.Electrodes = electrodes;
    const double length = electrodes - 1.0;
    // Adding 0.5 rounds to the nearest count: 11 electrodes without padding give 20 columns.
    const int columns = static_cast<int>(2.0 * (length + 2.0 * widthPad) + 0.5);
    for (int column = 0; column <= columns; ++column) {
        mesh.ColumnEdges.push_back(-widthPad + 0.5 * column);
    }
    const double bottom = depth > 0.0 ? depth : length / 5.0;
    double edge = 0.0;
    double thickness = 0.25;
    mesh.RowEdges.push_back(edge);
    while (edge < bottom) {
        edge += thickness;
        thickness *= 1.1;
        mesh.RowEdges.push_back(edge);
    }
    return mesh;
}
