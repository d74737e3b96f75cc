#include "model/ClosestPair.h"

#include "model/Tcable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// The distance between two coordinates as the grid inference measures it: their difference in long
// double, rounded to float. It grows as the coordinates move apart, whichever way.
float PairDistance(float first, float second) {
    return static_cast<float>(std::fabs(second - static_cast<long double>(first)));
}

bool IsApart(float distance) {
    return distance > CoordinateTolerance;
}

// Compares every electrode with each follower in its window: for windows that cover only part of the
// electrodes, which no file read in whole makes.
TClosestPair ScanWindows(const std::vector<int32_t>& slots, const std::vector<float>& coordinates,
                         int32_t window, float noPair) {
    TClosestPair closest{noPair, 0, 0};
    const std::size_t count = slots.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t last =
            window < 1 ? k + 1 : std::min(count - 1, k + static_cast<std::size_t>(window));
        for (std::size_t l = k + 1; l <= last && l < count; ++l) {
            if (window < 1 && slots[l] != slots[k] + 1) {
                break;
            }
            const float d = PairDistance(coordinates[k], coordinates[l]);
            if (IsApart(d) && d < closest.Distance) {
                closest = {d, slots[k], slots[l]};
            }
        }
    }
    return closest;
}

// The distinct finite coordinates in ascending order, each with the ranks (positions in slot order)
// of the electrodes that stand there, ascending.
struct TDistinctCoordinates {
    std::vector<float> Values;
    std::vector<std::vector<std::size_t>> Ranks;

    std::size_t IndexOf(float c) const {
        return static_cast<std::size_t>(std::lower_bound(Values.begin(), Values.end(), c) - Values.begin());
    }
};

TDistinctCoordinates GroupCoordinates(const std::vector<float>& coordinates) {
    TDistinctCoordinates distinct;
    for (const float c : coordinates) {
        if (std::isfinite(c)) {
            distinct.Values.push_back(c);
        }
    }
    std::sort(distinct.Values.begin(), distinct.Values.end());
    distinct.Values.erase(std::unique(distinct.Values.begin(), distinct.Values.end()), distinct.Values.end());
    distinct.Ranks.resize(distinct.Values.size());
    for (std::size_t rank = 0; rank < coordinates.size(); ++rank) {
        if (std::isfinite(coordinates[rank])) {
            distinct.Ranks[distinct.IndexOf(coordinates[rank])].push_back(rank);
        }
    }
    return distinct;
}

// For each distinct value, the first larger value at a distance apart from it (Values.size() when
// none). The distance only grows with the larger value and only shrinks with the smaller one, so one
// pass of two indices finds them all.
std::vector<std::size_t> FirstApartAbove(const std::vector<float>& values) {
    std::vector<std::size_t> first(values.size());
    std::size_t b = 0;
    for (std::size_t a = 0; a < values.size(); ++a) {
        b = std::max(b, a + 1);
        while (b < values.size() && !IsApart(PairDistance(values[a], values[b]))) {
            ++b;
        }
        first[a] = b;
    }
    return first;
}

// Pairs of distinct values, smaller first, whose distance is the given one.
std::vector<std::vector<std::size_t>> PartnersAt(const std::vector<float>& values,
                                                 const std::vector<std::size_t>& firstApart, float distance) {
    std::vector<std::vector<std::size_t>> partners(values.size());
    for (std::size_t a = 0; a < values.size(); ++a) {
        for (std::size_t b = firstApart[a];
             b < values.size() && PairDistance(values[a], values[b]) == distance; ++b) {
            partners[a].push_back(b);
            partners[b].push_back(a);
        }
    }
    return partners;
}

// Every electrode compared with every later one, in O(n log n): the smallest distance comes from the
// first value apart above each value, and the first pair at it from the values at that distance.
TClosestPair SearchAllPairs(const std::vector<int32_t>& slots, const std::vector<float>& coordinates,
                            float noPair) {
    const TDistinctCoordinates distinct = GroupCoordinates(coordinates);
    const std::vector<std::size_t> firstApart = FirstApartAbove(distinct.Values);
    float smallest = noPair;
    for (std::size_t a = 0; a < distinct.Values.size(); ++a) {
        if (firstApart[a] < distinct.Values.size()) {
            smallest = std::min(smallest, PairDistance(distinct.Values[a], distinct.Values[firstApart[a]]));
        }
    }
    if (!(smallest < noPair)) {
        return {noPair, 0, 0};
    }
    const auto partners = PartnersAt(distinct.Values, firstApart, smallest);
    for (std::size_t k = 0; k < coordinates.size(); ++k) {
        if (!std::isfinite(coordinates[k])) {
            continue;
        }
        std::size_t second = std::numeric_limits<std::size_t>::max();
        for (const std::size_t value : partners[distinct.IndexOf(coordinates[k])]) {
            const auto& ranks = distinct.Ranks[value];
            const auto later = std::upper_bound(ranks.begin(), ranks.end(), k);
            if (later != ranks.end()) {
                second = std::min(second, *later);
            }
        }
        if (second != std::numeric_limits<std::size_t>::max()) {
            return {smallest, slots[k], slots[second]};
        }
    }
    return {noPair, 0, 0};
}

} // namespace

TClosestPair FindClosestPair(const std::vector<int32_t>& slots, const std::vector<float>& coordinates,
                             int32_t window, float noPair) {
    const auto count = static_cast<int64_t>(slots.size());
    if (window >= 1 && window >= count - 1) {
        return SearchAllPairs(slots, coordinates, noPair);
    }
    return ScanWindows(slots, coordinates, window, noPair);
}
