/*
 * Turns a survey's geometric factors into the two things a design needs from its signal model: row
 * weights and a candidate list cut at the K limit. Factors arrive at unit spacing and are
 * multiplied by the spacing in metres before use.
 */
#include "design/SignalModel.h"

#include <algorithm>
#include <cmath>

TSignalModel SignalModel(const TDesignOptions& options, double spacing) {
    return {spacing, options.Noise, options.KLimit};
}

double RelativeError(const TNoiseModel& noise, double k) {
    // Converts mA to A. With 100 mA, 100 ohm-metres and k = 1000, the voltage is 0.01 V, so a 0.1
    // mV floor adds 0.01 to the error.
    const double volts = noise.CurrentMilliamperes * 1e-3 * noise.Resistivity / std::abs(k);
    return noise.Percent / 100.0 + noise.FloorMillivolts * 1e-3 / volts;
}

double RowWeight(const TSignalModel& model, double unitK) {
    // A zero factor marks a degenerate configuration and keeps weight 1.
    return model.Noise && unitK != 0.0 ? 1.0 / RelativeError(*model.Noise, unitK * model.Spacing) : 1.0;
}

std::vector<double> RowWeights(const TSignalModel& model, const TSurveyGeometry& geometry,
                               const std::vector<TLineMeasurement>& set) {
    std::vector<double> weights;
    if (model.Noise) {
        weights.reserve(set.size());
        for (const TLineMeasurement& measurement : set) {
            weights.push_back(RowWeight(model, geometry.GeometricFactor(measurement)));
        }
    }
    return weights;
}

std::vector<TLineMeasurement> WithinKLimit(std::vector<TLineMeasurement> set, const TSignalModel& model,
                                           const TSurveyGeometry& geometry) {
    if (model.KLimit) {
        std::erase_if(set, [&](const TLineMeasurement& m) {
            return std::abs(geometry.GeometricFactor(m) * model.Spacing) > *model.KLimit;
        });
    }
    return set;
}
