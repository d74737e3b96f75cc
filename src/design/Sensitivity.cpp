/*
 * Integrates the sensitivity of each electrode pair over each mesh cell once, then builds the row
 * of a measurement as a signed sum of four such integrals times its geometric factor. Electrode e
 * sits at x = e on the surface, and cells extend without end along strike. The constructor does
 * all the integration; the other methods just read the table. LineGeometricFactor returns 0 for a
 * measurement that has no usable factor, and FillRow leaves its row at zero.
 */
#include "design/Sensitivity.h"

#include "design/GaussLegendre.h"

#include <cmath>
#include <numbers>

namespace {

// Points per cell in x and in depth, and along the half strike: 3 * 3 * 48 = 432 evaluations per
// cell for each electrode.
constexpr int CellPoints = 3;
constexpr int StrikePoints = 48;

bool Distinct(const TLineMeasurement& m) {
    const int e[] = {m.A, m.B, m.M, m.N};
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            // Remote electrodes are all -1, so they are left out of the comparison and would
            // otherwise count as repeats.
            if (e[i] >= 0 && e[i] == e[j]) {
                return false;
            }
        }
    }
    // A remote electrode (-1) may stand for either electrode of a pair, but not for both.
    return (m.A >= 0 || m.B >= 0) && (m.M >= 0 || m.N >= 0);
}

// A remote electrode is infinitely far and adds 0. Two equal nodes would divide by zero, which is
// why Distinct is checked first.
double InverseDistance(int from, int to) {
    return from < 0 || to < 0 ? 0.0 : 1.0 / std::abs(from - to);
}

} // namespace

// For A, M, N, B = 0, 1, 2, 3 the sum is 1 - 1/2 - 1/2 + 1 = 1 and K is 2 pi. K keeps its sign, so
// exchanging M and N negates it.
double LineGeometricFactor(const TLineMeasurement& m) {
    if (!Distinct(m)) {
        return 0.0;
    }
    const double sum = InverseDistance(m.A, m.M) - InverseDistance(m.B, m.M) - InverseDistance(m.A, m.N) +
                       InverseDistance(m.B, m.N);
    // With A = 0, M = 1, B = 2 and N remote the sum is 1 - 1 = 0: the reading has no finite
    // factor.
    return std::abs(sum) < 1e-12 ? 0.0 : 2.0 * std::numbers::pi / sum;
}

TSensitivity::TSensitivity(TDesignMesh mesh) : Grid(std::move(mesh)) {
    const int electrodes = Grid.Electrodes;
    const int cells = Grid.Cells();
    Integrals.assign(static_cast<size_t>(electrodes) * electrodes * cells, 0.0);
    // y = tan t on [0, pi/2): dy = dt / cos^2 t; the factor 2 adds the half y < 0.
    const TQuadratureRule strike = GaussLegendre(StrikePoints, 0.0, std::numbers::pi / 2.0);
    std::vector<double> y(StrikePoints);
    std::vector<double> yWeight(StrikePoints);
    for (int k = 0; k < StrikePoints; ++k) {
        y[k] = std::tan(strike.Nodes[k]);
        const double c = std::cos(strike.Nodes[k]);
        // The strike weight also carries the constant 1 / (4 pi^2) of the integrand, one 1 / (2
        // pi) from the field of each electrode.
        yWeight[k] = 2.0 * strike.Weights[k] / (c * c) / (4.0 * std::numbers::pi * std::numbers::pi);
    }
    std::vector<double> dx(electrodes);
    std::vector<double> inverseCube(electrodes);
    for (int column = 0; column < Grid.Columns(); ++column) {
        const TQuadratureRule xs =
            GaussLegendre(CellPoints, Grid.ColumnEdges[column], Grid.ColumnEdges[column + 1]);
        for (int row = 0; row < Grid.Rows(); ++row) {
            const TQuadratureRule zs = GaussLegendre(CellPoints, Grid.RowEdges[row], Grid.RowEdges[row + 1]);
            const size_t cell = static_cast<size_t>(Grid.Cell(column, row));
            for (int i = 0; i < CellPoints; ++i) {
                for (int j = 0; j < CellPoints; ++j) {
                    for (int k = 0; k < StrikePoints; ++k) {
                        const double weight = xs.Weights[i] * zs.Weights[j] * yWeight[k];
                        const double across = y[k] * y[k] + zs.Nodes[j] * zs.Nodes[j];
                        // Distances are worked out once per electrode at each point, so the pair
                        // loop below is left with products alone.
                        for (int e = 0; e < electrodes; ++e) {
                            dx[e] = xs.Nodes[i] - e;
                            const double r2 = dx[e] * dx[e] + across;
                            inverseCube[e] = 1.0 / (r2 * std::sqrt(r2));
                        }
                        for (int c = 0; c < electrodes; ++c) {
                            for (int p = c; p < electrodes; ++p) {
                                // Adds the dot product of the two electrodes' fields, (dx_c dx_p +
                                // y^2 + z^2) / (r_c^3 r_p^3). It is the same with c and p
                                // exchanged, so p starts at c.
                                Integrals[(static_cast<size_t>(c) * electrodes + p) * cells + cell] +=
                                    weight * (dx[c] * dx[p] + across) * inverseCube[c] * inverseCube[p];
                            }
                        }
                    }
                }
            }
        }
    }
    // Mirrors the finished half of the table, so that PairIntegrals answers for either order of
    // electrodes. It has to follow the integration, since it copies whole runs of cells.
    for (int c = 0; c < electrodes; ++c) {
        for (int p = 0; p < c; ++p) {
            std::copy_n(PairIntegrals(p, c), cells,
                        &Integrals[(static_cast<size_t>(c) * electrodes + p) * cells]);
        }
    }
}

// Points at one value per cell inside the table, so it lasts no longer than this object. Both
// indices must be nodes; remote electrodes are filtered out by the caller.
const double* TSensitivity::PairIntegrals(int current, int potential) const {
    return &Integrals[(static_cast<size_t>(current) * Grid.Electrodes + potential) * Grid.Cells()];
}

void TSensitivity::FillRow(const TLineMeasurement& m, double* target) const {
    const int cells = Grid.Cells();
    // The target must have room for one value per cell. It is cleared before anything is added, so
    // old contents do not matter.
    std::fill_n(target, cells, 0.0);
    const double k = LineGeometricFactor(m);
    if (k == 0.0) {
        return;
    }
    const auto add = [&](int current, int potential, double sign) {
        if (current < 0 || potential < 0) {
            return;
        }
        const double* integral = PairIntegrals(current, potential);
        for (int j = 0; j < cells; ++j) {
            target[j] += sign * k * integral[j];
        }
    };
    add(m.A, m.M, 1.0);
    add(m.A, m.N, -1.0);
    add(m.B, m.M, -1.0);
    add(m.B, m.N, 1.0);
}

Eigen::VectorXd TSensitivity::Row(const TLineMeasurement& measurement) const {
    Eigen::VectorXd row(Grid.Cells());
    FillRow(measurement, row.data());
    return row;
}
