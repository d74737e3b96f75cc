#pragma once

#include "model/Sequence.h"

#include <cstdint>
#include <utility>
#include <vector>

// A potential dipole of a current pair: its two potential electrodes, in the order first written.
using TDipole = std::pair<int32_t, int32_t>;

// The measurements the table asks of one current pair. (A, B, M, N), (A, B, N, M) and (B, A, N, M)
// measure the same value, so a pair is unordered and so is each of its dipoles.
struct TPairGroup {
    // The pair as it first appears in the table.
    int32_t A = 0;
    int32_t B = 0;
    // The distinct dipoles of the pair, in the order they first appear, as first written from the
    // pair's A and B above: an entry written (B, A, M, N) gives the dipole (N, M).
    std::vector<TDipole> Dipoles;
};

// The distinct measurements of the table, grouped by current pair in the order the pairs first
// appear. Degenerate entries (A equal to B) measure nothing and are left out.
std::vector<TPairGroup> GroupByCurrentPair(const TSequence& sequence);

// The fewest injections that can measure every distinct measurement of the table: over the current
// pairs, the number of distinct dipoles of the pair divided by NbChannel, rounded up.
int32_t InjectionsLowerBound(const TSequence& sequence);
