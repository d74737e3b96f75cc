#pragma once

#include "model/Sequence.h"

#include <cstdint>

// True when next may follow last in one injection: same ordered current pair, and b.M equals a.N.
inline bool ChainsAfter(const TQuadripole& groupFirst, const TQuadripole& last, const TQuadripole& next) {
    return next.A == groupFirst.A && next.B == groupFirst.B && next.M == last.N;
}

// The number of current injections the table needs in its present order, groups of at most
// NbChannel chained quadripoles; sets MaxChannelUsed to the size of the largest group.
int32_t CountInjections(TSequence& sequence);
