/*
 * Fits a straight line or a parabola in two passes of the same least-squares routine: the first
 * takes the points without limit, the second leaves out those farther than the corridor from the
 * first curve. Each pass sums normal equations and solves them in place. When they are singular, a
 * pass hands back the curve it was given, so the second falls back on the first and the first on v
 * = 0.
 */
#include "geometry/ProfileCurve.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Below this |C| the closed form in ArcLength would divide a difference of nearly equal primitives
// by almost nothing, so the curve is measured as straight.
constexpr double Flat = 1e-12;

using TNormal = std::array<std::array<double, 4>, 3>;

// Solves the normal equations of `size` unknowns (augmented rows) by Gaussian elimination with
// partial pivoting; answers false when they are singular.
bool Solve(TNormal& m, int size, std::array<double, 3>& x) {
    const auto n = static_cast<size_t>(size);
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t row = col + 1; row < n; ++row) {
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) {
                pivot = row;
            }
        }
        if (std::fabs(m[pivot][col]) < std::numeric_limits<double>::min()) {
            return false;
        }
        std::swap(m[col], m[pivot]);
        for (size_t row = col + 1; row < n; ++row) {
            const double f = m[row][col] / m[col][col];
            for (size_t k = col; k <= n; ++k) {
                m[row][k] -= f * m[col][k];
            }
        }
    }
    // Back substitution, last unknown first; testing before decrementing lets the unsigned index
    // stop after 0.
    for (size_t col = n; col-- > 0;) {
        double sum = m[col][n];
        for (size_t k = col + 1; k < n; ++k) {
            sum -= m[col][k] * x[k];
        }
        x[col] = sum / m[col][col];
    }
    return true;
}

// The least-squares curve through the points whose distance from `previous` is within `corridor`.
TProfileCurve Fit(const std::vector<double>& u, const std::vector<double>& v, int degree,
                  const TProfileCurve& previous, double corridor) {
    const auto size = static_cast<size_t>(degree + 1);
    TNormal m{};
    for (size_t k = 0; k < u.size(); ++k) {
        if (std::fabs(previous.Across(u[k], v[k])) > corridor) {
            continue;
        }
        const std::array<double, 3> powers{1.0, u[k], u[k] * u[k]};
        for (size_t row = 0; row < size; ++row) {
            for (size_t col = 0; col < size; ++col) {
                m[row][col] += powers[row] * powers[col];
            }
            m[row][size] += powers[row] * v[k];
        }
    }
    std::array<double, 3> x{};
    if (!Solve(m, degree + 1, x)) {
        return previous;
    }
    return {x[0], x[1], degree == 2 ? x[2] : 0.0};
}

// ∫ √(1 + w²) dw.
double Primitive(double w) {
    return 0.5 * (w * std::sqrt(1.0 + w * w) + std::asinh(w));
}

} // namespace

double TProfileCurve::ArcLength(double u) const {
    if (std::fabs(C) < Flat) {
        return std::sqrt(1.0 + B * B) * u;
    }
    // With w = B + 2Cu, dw is 2C du, hence the division. For B = 0, C = 0.5, u = 1 the slope runs
    // from 0 to 1 and the length is about 1.148.
    return (Primitive(Slope(u)) - Primitive(B)) / (2.0 * C);
}

double TProfileCurve::Across(double u, double v) const {
    const double slope = Slope(u);
    // The vertical gap times the cosine of the tangent's angle at u: slope 0.75 and a gap of 1
    // give 0.8.
    return (v - At(u)) / std::sqrt(1.0 + slope * slope);
}

TProfileCurve FitProfileCurve(const std::vector<double>& u, const std::vector<double>& v, int degree,
                              double corridor) {
    const TProfileCurve first = Fit(u, v, degree, {}, std::numeric_limits<double>::infinity());
    return Fit(u, v, degree, first, corridor);
}
