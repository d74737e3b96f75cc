#include "picture/MedianDepth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One electrode pair of the sum: its sign and its distance.
struct TPairTerm {
    double Sign;
    double Distance;
};

constexpr double RelativeTolerance = 1e-6;
// Signed inverse distances summing to less than this share of their magnitudes count as 0.
constexpr double CancelledShare = 1e-9;
constexpr int MaxBracketDoublings = 200;

std::vector<TPairTerm> PairTerms(const TSurfaceQuadripole& e) {
    struct TPair {
        int Current;
        int Potential;
        double Sign;
    };
    constexpr std::array<TPair, 4> pairs{{{0, 2, 1.0}, {0, 3, -1.0}, {1, 2, -1.0}, {1, 3, 1.0}}};
    std::vector<TPairTerm> terms;
    for (const TPair& pair : pairs) {
        const auto& current = e[static_cast<size_t>(pair.Current)];
        const auto& potential = e[static_cast<size_t>(pair.Potential)];
        if (!current || !potential) {
            continue;
        }
        const double distance = std::hypot(current->X - potential->X, current->Y - potential->Y);
        if (distance > 0.0) {
            terms.push_back({pair.Sign, distance});
        }
    }
    return terms;
}

// Σ s G(Z, r) / r: the signed sensitivity of the ground above depth z.
double SensitivityAbove(const std::vector<TPairTerm>& terms, double z) {
    double sum = 0.0;
    for (const TPairTerm& t : terms) {
        const double g = 1.0 - t.Distance / std::sqrt(t.Distance * t.Distance + 4.0 * z * z);
        sum += t.Sign * g / t.Distance;
    }
    return sum;
}

} // namespace

std::optional<double> MedianDepth(const TSurfaceQuadripole& electrodes) {
    const std::vector<TPairTerm> terms = PairTerms(electrodes);
    double total = 0.0;
    double magnitude = 0.0;
    double longest = 0.0;
    for (const TPairTerm& t : terms) {
        total += t.Sign / t.Distance;
        magnitude += 1.0 / t.Distance;
        longest = std::max(longest, t.Distance);
    }
    if (std::abs(total) <= CancelledShare * magnitude || terms.empty()) {
        return std::nullopt;
    }
    const auto reachesHalf = [&](double z) { return SensitivityAbove(terms, z) / total >= 0.5; };
    double low = 0.0;
    double high = longest;
    for (int i = 0; !reachesHalf(high); ++i) {
        if (i == MaxBracketDoublings) {
            return std::nullopt;
        }
        low = high;
        high *= 2.0;
    }
    while (high - low > RelativeTolerance * high) {
        const double middle = 0.5 * (low + high);
        (reachesHalf(middle) ? high : low) = middle;
    }
    return 0.5 * (low + high);
}
