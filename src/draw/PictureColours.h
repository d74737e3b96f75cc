#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// How the colours of the points map to values.
struct TColourScale {
    enum class TKind { Qualitative, Linear, Logarithmic };
    TKind Kind = TKind::Qualitative;
    // The values at the two ends of the bar (for a logarithmic scale, the values themselves); a
    // qualitative scale numbers its values from Low = 1 to High.
    double Low = 0.0;
    double High = 1.0;
    // The values are whole numbers, labelled at least 1 apart.
    bool Whole = false;
    // What the colours show, with the units.
    QString Caption;
};

// The number of colours of the qualitative palette, which numbers beyond it take again in turn.
inline constexpr int QualitativeColourCount = 8;

// The colour of an injection (or of any number from 1): a qualitative palette in turn, so
// neighbouring numbers differ.
QColor InjectionColour(int32_t injection);
// The colour of a value on a continuous scale, from dark blue (low) to yellow (high).
QColor ScaleColour(const TColourScale& scale, double value);
// The colour of a fraction from 0 to 1 along the continuous ramp.
QColor RampColour(double fraction);
