#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// How the colours of the points map to values.
struct TColourScale {
    enum class TKind { Qualitative, Linear, Logarithmic };
    TKind Kind = TKind::Qualitative;
    // The values at the two ends of the bar (for a logarithmic scale, the values themselves).
    double Low = 0.0;
    double High = 1.0;
    QString Caption;
};

// The colour of an injection: a qualitative palette in turn, so neighbouring injections differ.
QColor InjectionColour(int32_t injection);
// The colour of a value on a continuous scale, from dark blue (low) to yellow (high).
QColor ScaleColour(const TColourScale& scale, double value);
// The colour of a fraction from 0 to 1 along the continuous ramp.
QColor RampColour(double fraction);
