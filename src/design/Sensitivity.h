#pragma once

#include "design/DesignMesh.h"

#include <Eigen/Core>

#include <vector>

// A four-electrode measurement on the line by node index (0 to N - 1); -1 stands for a remote electrode.
struct TLineMeasurement {
    int A;
    int B;
    int M;
    int N;
};

// The sensitivities of the log apparent resistivity of line measurements to the log resistivity of the
// mesh cells, in a homogeneous half-space. The integrals over each cell of the product of the two
// electrodes' field terms are computed once for every pair of electrodes (3 x 3 Gauss-Legendre points
// in x and z, 48 points on t with y = tan t, doubled by symmetry); a measurement's row then combines
// four of them.
class TSensitivity {
  public:
    explicit TSensitivity(TDesignMesh mesh);

    const TDesignMesh& Mesh() const { return Grid; }
    int Cells() const { return Grid.Cells(); }
    // The row of sensitivities of one measurement; zero when the measurement is degenerate (an
    // electrode used twice, or an infinite geometric factor).
    Eigen::VectorXd Row(const TLineMeasurement& measurement) const;
    // Writes the row into target, which holds Cells() values.
    void FillRow(const TLineMeasurement& measurement, double* target) const;
    // The integrals over every cell of the product of the field terms of two electrodes (either order).
    const double* PairIntegrals(int current, int potential) const;

  private:
    TDesignMesh Grid;
    std::vector<double> Integrals;
};

// The geometric factor 2 pi / (1/AM - 1/BM - 1/AN + 1/BN) on a line of unit spacing; 0 when the
// denominator vanishes or an electrode is used twice.
double LineGeometricFactor(const TLineMeasurement& measurement);
