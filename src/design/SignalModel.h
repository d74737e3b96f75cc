#pragma once

#include "design/DesignOptions.h"
#include "design/Sensitivity.h"
#include "design/SurveyGeometry.h"

#include <optional>
#include <vector>

// What a design knows of the signal in the field: the spacing of the line's electrodes in metres, the
// noise model and the limit on |K|. Without either every configuration counts alike, as before.
struct TSignalModel {
    double Spacing = 1.0;
    std::optional<TNoiseModel> Noise;
    std::optional<double> KLimit;

    bool Plain() const { return !Noise && !KLimit; }
};

TSignalModel SignalModel(const TDesignOptions& options, double spacing);

// The expected relative error sigma / |V| of a reading of geometric factor k (metres):
// Percent / 100 + floor / |V|, with |V| = I rho / |k| over the half-space.
double RelativeError(const TNoiseModel& noise, double k);

// The weight of a configuration's row of log-apparent-resistivity sensitivities, for its geometric
// factor on the survey at unit spacing: one over its relative error, 1 without a noise model.
double RowWeight(const TSignalModel& model, double unitK);

// The weights of a set's rows, or none (all 1) without a noise model.
std::vector<double> RowWeights(const TSignalModel& model, const TSurveyGeometry& geometry,
                               const std::vector<TLineMeasurement>& set);

// The configurations of the set whose |K| is within the model's limit, in their order.
std::vector<TLineMeasurement> WithinKLimit(std::vector<TLineMeasurement> set, const TSignalModel& model,
                                           const TSurveyGeometry& geometry);
