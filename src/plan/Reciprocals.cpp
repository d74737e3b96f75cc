/*
 * Appends copies of a sequence's measurements with the current and potential pairs exchanged, and
 * splits a table into normal and reciprocal measurements. AddReciprocals picks distinct
 * measurements evenly, drops those that cannot or need not be added, groups the rest by current
 * pair and returns the keys of those that fit. SplitByReciprocals takes a set of such keys, so it
 * recognises reciprocals by key and not by their place in the table.
 */
#include "plan/Reciprocals.h"

#include "model/Injections.h"
#include "picture/PlotPoints.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

TQuadripole Reciprocal(const TQuadripole& q) {
    return {q.M, q.N, q.A, q.B};
}

// The count is clamped to the table's capacity, so the room computed in AddReciprocals cannot wrap
// below zero.
std::span<const TQuadripole> TableInUse(const TSequence& sequence) {
    return {sequence.Quadripoles.data(),
            static_cast<size_t>(std::clamp(sequence.QuadCount, 0, MaxQuadripoles))};
}

// The table's distinct measurements (A not B, M not N), by their first entry's index.
std::vector<size_t> DistinctMeasurements(std::span<const TQuadripole> table) {
    std::vector<size_t> distinct;
    TMeasurementSet seen;
    for (size_t i = 0; i < table.size(); ++i) {
        const TQuadripole& q = table[i];
        if (q.A != q.B && q.M != q.N && seen.insert(KeyOf(q)).second) {
            distinct.push_back(i);
        }
    }
    return distinct;
}

// `fraction` of the measurements, spread evenly over them sorted by depth level, then position:
// the k-th of the sorted list is taken when floor((k + 1) × fraction) passes a whole number.
std::vector<size_t> ChooseEvenly(const TSequence& sequence, std::vector<size_t> distinct, double fraction,
                                 bool borehole) {
    if (fraction >= 1.0) {
        return distinct;
    }
    // Points are looked up by table index below, so they must come from the same table the indices
    // do.
    const std::vector<TPlotPoint> points = PlotPoints(sequence, borehole);
    std::stable_sort(distinct.begin(), distinct.end(), [&points](size_t a, size_t b) {
        const TPlotPoint& p = points[a];
        const TPlotPoint& q = points[b];
        return std::tie(p.Level, p.X, p.Y, p.Z) < std::tie(q.Level, q.X, q.Y, q.Z);
    });
    std::vector<size_t> chosen;
    for (size_t k = 0; k < distinct.size(); ++k) {
        // With 8 measurements and a fraction of 0.25, k = 3 reaches 1 and k = 7 reaches 2, so the
        // fourth and the eighth are taken.
        if (std::floor(static_cast<double>(k + 1) * fraction) >
            std::floor(static_cast<double>(k) * fraction)) {
            chosen.push_back(distinct[k]);
        }
    }
    // Back to table order, so that the current pairs are later ranked by where their measurements
    // stand in the table, not by depth.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// The reciprocals, those of one current pair together, the pairs in the order they first come.
std::vector<TQuadripole> GroupedByCurrentPair(const std::vector<TQuadripole>& reciprocals) {
    std::unordered_map<uint64_t, size_t> rank;
    for (const TQuadripole& q : reciprocals) {
        // The size is read before the insertion and a known pair keeps its rank: pairs P, Q, P get
        // 0, 1, 0.
        rank.try_emplace(PairKey(q.A, q.B), rank.size());
    }
    std::vector<TQuadripole> grouped = reciprocals;
    std::stable_sort(grouped.begin(), grouped.end(), [&rank](const TQuadripole& a, const TQuadripole& b) {
        return rank.at(PairKey(a.A, a.B)) < rank.at(PairKey(b.A, b.B));
    });
    return grouped;
}

} // namespace

TReciprocalStep AddReciprocals(TSequence& sequence, double fraction, bool borehole) {
    TReciprocalStep step;
    if (!(fraction > 0.0)) {
        return step;
    }
    const std::span<const TQuadripole> table = TableInUse(sequence);
    const std::vector<size_t> chosen =
        ChooseEvenly(sequence, DistinctMeasurements(table), fraction, borehole);
    // Holds the whole table in use, not just the chosen entries, so a reciprocal already measured
    // anywhere in it is not added again.
    TMeasurementSet normal;
    for (const TQuadripole& q : table) {
        normal.insert(KeyOf(q));
    }
    std::vector<TQuadripole> reciprocals;
    TReciprocalCounts& counts = step.Counts;
    // Each chosen measurement ends in exactly one of RemoteCurrent, AlreadyMeasured, Added or
    // LeftOut, so those four add up to Requested.
    counts.Requested = static_cast<int32_t>(chosen.size());
    for (const size_t i : chosen) {
        const TQuadripole reciprocal = Reciprocal(table[i]);
        // An M or N of 0 in the original would make electrode 0 carry current; such a reciprocal
        // is counted but not added.
        if (reciprocal.A == 0 || reciprocal.B == 0) {
            ++counts.RemoteCurrent;
        } else if (normal.contains(KeyOf(reciprocal))) {
            ++counts.AlreadyMeasured;
        } else {
            reciprocals.push_back(reciprocal);
        }
    }
    const auto room = static_cast<size_t>(MaxQuadripoles) - table.size();
    const size_t fits = std::min(room, reciprocals.size());
    counts.Added = static_cast<int32_t>(fits);
    counts.LeftOut = static_cast<int32_t>(reciprocals.size() - fits);
    // Grouped before the cut, so when room is short the pairs that come last are the ones left
    // out.
    const std::vector<TQuadripole> grouped = GroupedByCurrentPair(reciprocals);
    std::copy(grouped.begin(), grouped.begin() + static_cast<std::ptrdiff_t>(fits),
              sequence.Quadripoles.begin() + static_cast<std::ptrdiff_t>(table.size()));
    for (size_t k = 0; k < fits; ++k) {
        step.Keys.insert(KeyOf(grouped[k]));
    }
    sequence.QuadCount += counts.Added;
    return step;
}

TMeasurementSplit SplitByReciprocals(const TSequence& sequence, const TMeasurementSet& reciprocals) {
    TMeasurementSplit split;
    const std::span<const TQuadripole> table = TableInUse(sequence);
    size_t start = 0;
    // Each pass takes one injection; the group size must be at least 1 for the loop to advance.
    while (start < table.size()) {
        const auto size = static_cast<size_t>(InjectionGroupSize(table, start, sequence.NbChannel));
        const auto injection = table.subspan(start, size);
        const auto read =
            static_cast<int32_t>(std::count_if(injection.begin(), injection.end(), [&](const TQuadripole& q) {
                return reciprocals.contains(KeyOf(q));
            }));
        split.ReciprocalMeasurements += read;
        split.NormalMeasurements += static_cast<int32_t>(size) - read;
        // An injection counts as reciprocal only when all its readings are: with 3 of 4 it is a
        // normal injection holding 3 reciprocal measurements and 1 normal one.
        ++(read == static_cast<int32_t>(size) ? split.ReciprocalInjections : split.NormalInjections);
        start += size;
    }
    return split;
}
