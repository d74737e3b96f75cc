/*
 * Finds the depth above which half of a quadripole's sensitivity lies. Electrode positions are
 * reduced to four pair offsets, and these to signed distances, which are all that the search works
 * on. The search first doubles an upper bound until it reaches one half, then bisects. MedianDepth
 * is the same path started from positions.
 */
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

std::vector<TPairTerm> PairTerms(const TPairOffsets& offsets) {
    // In the order in which PairOffsets fills its result: AM, AN, BM, BN. The two orders must stay
    // the same, or distances would get the wrong sign.
    constexpr std::array<double, 4> signs{1.0, -1.0, -1.0, 1.0};
    std::vector<TPairTerm> terms;
    for (size_t pair = 0; pair < offsets.size(); ++pair) {
        if (!offsets[pair]) {
            continue;
        }
        const double distance = std::hypot(offsets[pair]->X, offsets[pair]->Y);
        if (distance > 0.0) {
            terms.push_back({signs[pair], distance});
        }
    }
    return terms;
}

// Σ s G(Z, r) / r: the signed sensitivity of the ground above depth z.
double SensitivityAbove(const std::vector<TPairTerm>& terms, double z) {
    double sum = 0.0;
    for (const TPairTerm& t : terms) {
        // Is 0 at z = 0 and tends to 1 with depth, so the sum runs from 0 towards the total of the
        // signed inverse distances.
        const double g = 1.0 - t.Distance / std::sqrt(t.Distance * t.Distance + 4.0 * z * z);
        sum += t.Sign * g / t.Distance;
    }
    return sum;
}

} // namespace

TPairOffsets PairOffsets(const TSurfaceQuadripole& e) {
    // AM, AN, BM, BN.
    constexpr std::array<std::array<size_t, 2>, 4> pairs{{{0, 2}, {0, 3}, {1, 2}, {1, 3}}};
    TPairOffsets offsets;
    for (size_t pair = 0; pair < pairs.size(); ++pair) {
        const auto& current = e[pairs[pair][0]];
        const auto& potential = e[pairs[pair][1]];
        if (current && potential) {
            offsets[pair] = TSurfacePoint{current->X - potential->X, current->Y - potential->Y};
        }
    }
    return offsets;
}

std::optional<double> MedianDepth(const TSurfaceQuadripole& electrodes) {
    return MedianDepthOfOffsets(PairOffsets(electrodes));
}

std::optional<double> MedianDepthOfOffsets(const TPairOffsets& offsets) {
    const std::vector<TPairTerm> terms = PairTerms(offsets);
    double total = 0.0;
    double magnitude = 0.0;
    double longest = 0.0;
    for (const TPairTerm& t : terms) {
        total += t.Sign / t.Distance;
        magnitude += 1.0 / t.Distance;
        longest = std::max(longest, t.Distance);
    }
    // Compared with the magnitudes because rounding can leave a tiny remainder where the terms
    // cancel, and dividing by it would give a meaningless depth.
    if (std::abs(total) <= CancelledShare * magnitude || terms.empty()) {
        return std::nullopt;
    }
    // Dividing by the signed total makes the ratio independent of polarity: exchanging M and N
    // flips both signs.
    const auto reachesHalf = [&](double z) { return SensitivityAbove(terms, z) / total >= 0.5; };
    double low = 0.0;
    double high = longest;
    // Keeps low short of one half while high grows. A single pair at 10 m needs no doubling, as
    // the ratio at 10 m is already 0.553; bisection then closes in on 8.66 m.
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
