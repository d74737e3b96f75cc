#pragma once

#include "design/Sensitivity.h"

#include <Eigen/Core>

#include <vector>

// A survey as a design sees it: electrodes numbered 0 to N - 1, the model cells under them, the
// integrals over each cell of the product of the field terms of every pair of electrodes, the
// geometric factor of a configuration, and the configurations a design chooses from. A measurement's
// row of sensitivities is K (P_AM - P_AN - P_BM + P_BN) whatever the survey's shape.
class TSurveyGeometry {
  public:
    virtual ~TSurveyGeometry() = default;

    virtual int Electrodes() const = 0;
    // One row per pair of distinct electrodes, in the order of TPairSpace; one column per cell.
    virtual const Eigen::MatrixXd& PairBasis() const = 0;
    int Cells() const { return static_cast<int>(PairBasis().cols()); }
    // The geometric factor of a configuration of node indices (-1 for a remote electrode); 0 when it
    // is degenerate (an electrode used twice, or no signal).
    virtual double GeometricFactor(const TLineMeasurement& measurement) const = 0;
    // The configurations a design chooses from, and its resolution is measured against.
    virtual std::vector<TLineMeasurement> Candidates() const = 0;
    // Whether the candidates are every configuration the survey offers.
    virtual bool Comprehensive() const = 0;
};
