#pragma once

#include "design/SurveyGeometry.h"

// A surface line of electrodes at unit spacing, on the mesh of MakeDesignMesh.
class TLineGeometry final : public TSurveyGeometry {
  public:
    explicit TLineGeometry(int electrodes);

    int Electrodes() const override { return Mesh.Electrodes; }
    const Eigen::MatrixXd& PairBasis() const override { return Basis; }
    double GeometricFactor(const TLineMeasurement& measurement) const override;
    std::vector<TLineMeasurement> Candidates() const override;
    bool Comprehensive() const override;

    const TDesignMesh& LineMesh() const { return Mesh; }

  private:
    TDesignMesh Mesh;
    Eigen::MatrixXd Basis;
};
