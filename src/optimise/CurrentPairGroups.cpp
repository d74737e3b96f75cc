/*
 * Sorts the measurements of a table by current pair in one pass, dropping repeats, and derives
 * from the group sizes a lower limit on the injections.
 */
#include "optimise/CurrentPairGroups.h"

#include "optimise/MeasurementKey.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

std::vector<TPairGroup> GroupByCurrentPair(const TSequence& sequence) {
    std::vector<TPairGroup> groups;
    std::unordered_map<uint64_t, size_t> groupOfPair;
    std::unordered_set<TMeasurementKey, TMeasurementKeyHash> measured;
    const size_t count = static_cast<size_t>(std::max(sequence.QuadCount, 0));
    groupOfPair.reserve(count);
    measured.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const TQuadripole& q = sequence.Quadripoles[i];
        if (q.A == q.B || !measured.insert(KeyOf(q)).second) {
            continue;
        }
        // A new pair gets groups.size() as its index, which is right only before the push below;
        // an index stays valid when the vector grows, where a reference would not.
        const auto [slot, added] = groupOfPair.try_emplace(PairKey(q.A, q.B), groups.size());
        if (added) {
            groups.push_back(TPairGroup{q.A, q.B, {}});
        }
        TPairGroup& group = groups[slot->second];
        group.Dipoles.push_back(q.A == group.A ? TDipole{q.M, q.N} : TDipole{q.N, q.M});
    }
    return groups;
}

int32_t InjectionsLowerBound(const TSequence& sequence) {
    const auto channels = static_cast<size_t>(std::max(sequence.NbChannel, 1));
    size_t bound = 0;
    for (const TPairGroup& group : GroupByCurrentPair(sequence)) {
        // Rounds up: 11 dipoles on 10 channels give (11 + 9) / 10 = 2 injections.
        bound += (group.Dipoles.size() + channels - 1) / channels;
    }
    return static_cast<int32_t>(bound);
}
