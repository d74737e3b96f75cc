#include "design/GaussLegendre.h"

#include <cmath>
#include <numbers>

namespace {

// The Legendre polynomial of degree n at x and its derivative, by the three-term recurrence.
std::pair<double, double> Legendre(int n, double x) {
    double previous = 1.0;
    double value = x;
    for (int k = 2; k <= n; ++k) {
        const double next = ((2.0 * k - 1.0) * x * value - (k - 1.0) * previous) / k;
        previous = value;
        value = next;
    }
    const double derivative = n * (x * value - previous) / (x * x - 1.0);
    return {value, derivative};
}

} // namespace

TQuadratureRule GaussLegendre(int points, double low, double high) {
    TQuadratureRule rule;
    const double middle = 0.5 * (low + high);
    const double half = 0.5 * (high - low);
    for (int i = 1; i <= points; ++i) {
        // Newton's method from the classical first guess of the i-th root.
        double x = std::cos(std::numbers::pi * (i - 0.25) / (points + 0.5));
        double derivative = 1.0;
        for (int step = 0; step < 100; ++step) {
            const auto [value, slope] = Legendre(points, x);
            derivative = slope;
            const double dx = value / slope;
            x -= dx;
            if (std::abs(dx) < 1e-15) {
                break;
            }
        }
        derivative = Legendre(points, x).second;
        rule.Nodes.push_back(middle - half * x);
        rule.Weights.push_back(2.0 * half / ((1.0 - x * x) * derivative * derivative));
    }
    return rule;
}
