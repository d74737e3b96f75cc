#pragma once

#include <vector>

// The line v = A + B u + C u² that a line of electrodes follows in a frame of its own (C is 0 for a
// straight line).
struct TProfileCurve {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;

    double At(double u) const { return A + (B + C * u) * u; }
    double Slope(double u) const { return B + 2.0 * C * u; }
    // The length along the curve from u = 0 to u (negative before 0).
    double ArcLength(double u) const;
    // The distance of (u, v) from the curve, square to it, with a sign.
    double Across(double u, double v) const;
};

// Fits a curve of the given degree (1 or 2) to the points by least squares, then again to the points
// within `corridor` of the first fit.
TProfileCurve FitProfileCurve(const std::vector<double>& u, const std::vector<double>& v, int degree,
                              double corridor);
