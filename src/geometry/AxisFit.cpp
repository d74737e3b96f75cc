/*
 * Fits evenly spaced nodes to scattered coordinates along one axis. WalkNodes gives each
 * coordinate a provisional node index, and FitLine turns indexes and coordinates into an origin
 * and a spacing. FitLine picks its coordinates by the stored residuals, so SetResiduals has to run
 * before each pass that applies a finite limit.
 */
#include "geometry/AxisFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// With spacing 2, the coordinates 0, 0.1, 2.1 and 6.0 get indexes 0, 0, 1 and 3: the last stands
// 3.9 from the node before, which rounds to two steps and leaves node 2 empty.
std::vector<int64_t> WalkNodes(const std::vector<double>& x, double spacing) {
    std::vector<size_t> order(x.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&x](size_t a, size_t b) { return x[a] < x[b]; });
    std::vector<int64_t> index(x.size(), 0);
    int64_t current = 0;
    double sum = 0.0;
    int members = 0;
    for (const size_t k : order) {
        const int64_t step = members == 0 ? 0 : std::llround((x[k] - sum / members) / spacing);
        if (step > 0) {
            current += step;
            sum = 0.0;
            members = 0;
        }
        sum += x[k];
        ++members;
        index[k] = current;
    }
    return index;
}

// Least-squares origin and spacing of the coordinates whose residual is within `limit`; the fit
// keeps its values when fewer than two distinct nodes take part.
void FitLine(TAxisFit& fit, const std::vector<double>& x, double limit) {
    double n = 0.0;
    double si = 0.0;
    double sx = 0.0;
    double sii = 0.0;
    double six = 0.0;
    for (size_t k = 0; k < x.size(); ++k) {
        if (std::fabs(fit.Residual[k]) <= limit) {
            const auto i = static_cast<double>(fit.Index[k]);
            n += 1.0;
            si += i;
            sx += x[k];
            sii += i * i;
            six += i * x[k];
        }
    }
    const double denominator = n * sii - si * si;
    // One distinct node makes the denominator 0. A slope that is not positive is refused too,
    // because callers divide by Spacing.
    if (denominator > 0.0 && n * six - si * sx > 0.0) {
        fit.Spacing = (n * six - si * sx) / denominator;
    }
    if (n > 0.0) {
        fit.Origin = (sx - fit.Spacing * si) / n;
    }
}

void SetResiduals(TAxisFit& fit, const std::vector<double>& x) {
    for (size_t k = 0; k < x.size(); ++k) {
        fit.Residual[k] = x[k] - fit.Origin - fit.Spacing * static_cast<double>(fit.Index[k]);
    }
}

} // namespace

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

TAxisFit FitAxis(const std::vector<double>& coordinates, double spacing, double tolerance) {
    TAxisFit fit;
    fit.Spacing = spacing;
    fit.Index = WalkNodes(coordinates, spacing);
    fit.Residual.assign(coordinates.size(), 0.0);
    // The residuals are still zero here, so every coordinate takes part.
    FitLine(fit, coordinates, std::numeric_limits<double>::infinity());
    for (int pass = 0; pass < 2; ++pass) {
        SetResiduals(fit, coordinates);
        FitLine(fit, coordinates, tolerance * fit.Spacing);
    }
    // The walked indexes were provisional; rounding against the final fit can move a coordinate to
    // another node, so the residuals are computed again afterwards.
    for (size_t k = 0; k < coordinates.size(); ++k) {
        fit.Index[k] = std::llround((coordinates[k] - fit.Origin) / fit.Spacing);
    }
    SetResiduals(fit, coordinates);
    return fit;
}
