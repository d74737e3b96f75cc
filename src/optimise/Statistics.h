#pragma once

#include "model/Sequence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The seven figures that compare the generated sequence with the optimised one.
struct TSequenceStatistics {
    int32_t OriginalQuadCount = 0;
    int32_t OriginalInjections = 0;
    int32_t OriginalChannelsUsed = 1;
    int32_t OptimizedQuadCount = 0;
    int32_t OptimizedInjections = 0;
    int32_t OptimizedChannelsUsed = 1;
    // Injections before optimisation divided by injections after; none when no injection remains.
    std::optional<double> Gain;

    friend bool operator==(const TSequenceStatistics&, const TSequenceStatistics&) = default;
};

// The half-space geometric factor 2π / (1/AM - 1/AN - 1/BM + 1/BN) of quadripole `index`, with
// 1/r = 0 for electrode 0 (a remote electrode) and for numbers outside the electrode table; 1 when
// that sum is 0 or every inverse distance is 0. Distances are taken in single precision.
double GeometricFactor(const TSequence& sequence, int index);

// The gain in general format with two significant digits; empty when there is no gain.
std::string FormatGain(std::optional<double> gain, std::string_view decimalSeparator);
// K in general format with up to 15 significant digits.
std::string FormatGeometricFactor(double k, std::string_view decimalSeparator);
