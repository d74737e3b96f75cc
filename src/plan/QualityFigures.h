#pragma once

#include "plan/Reciprocals.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The polarisation window: a potential read within this many seconds after its electrode carried
// current is counted as a hazard.
inline constexpr double DefaultPolarisationWindow = 60.0;

// The data-quality choices of a run.
struct TQualityOptions {
    // The share of the measurements measured reciprocally too: 0 for none, 1 for all.
    double ReciprocalFraction = 0.0;
    // Seconds a polarised electrode stays unfit for a potential reading.
    double PolarisationWindow = DefaultPolarisationWindow;
    // The Classic optimiser orders its injections against polarisation too (the fewest-injections
    // optimiser always does).
    bool AvoidPolarisation = false;

    friend bool operator==(const TQualityOptions&, const TQualityOptions&) = default;
};

// The window as a number of injections: those that started less than `windowSeconds` before the
// injection that follows them, ⌈window ÷ time per injection⌉.
int32_t PolarisationWindowInjections(double windowSeconds, double secondsPerInjection);

// A window written with a point as decimal separator, within the range of
// --polarisation-window in the option table.
std::optional<double> ParsePolarisationWindow(std::string_view text);

// "all", or a fraction above 0 and at most 1 written with a point as decimal separator ("0.25").
std::optional<double> ParseReciprocalFraction(std::string_view text);

// The data-quality figures of one run: the reciprocal step, and of the original and the optimised
// table the normal and reciprocal shares and the polarisation hazards.
struct TQualityFigures {
    TReciprocalCounts Reciprocals;
    int32_t WindowInjections = 0;
    TMeasurementSplit Original;
    TMeasurementSplit Optimized;
    int32_t OriginalHazards = 0;
    int32_t OptimizedHazards = 0;
};
