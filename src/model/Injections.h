#pragma once

#include "model/Sequence.h"

#include <cstdint>
#include <span>
#include <vector>

// True when next may follow last in one injection: same ordered current pair, and b.M equals a.N.
inline bool ChainsAfter(const TQuadripole& groupFirst, const TQuadripole& last, const TQuadripole& next) {
    return next.A == groupFirst.A && next.B == groupFirst.B && next.M == last.N;
}

// The injections a table needs in its order and the size of the largest group.
struct TInjectionCount {
    int32_t Injections = 0;
    int32_t MaxChannelUsed = 1;
};

// Counts the injections of the table in its present order, groups of at most `channels` chained
// quadripoles.
TInjectionCount CountInjections(std::span<const TQuadripole> table, int32_t channels);

// The number of table entries, from `start` on, that share the injection of the entry at start:
// at most `channels` chained quadripoles.
int32_t InjectionGroupSize(std::span<const TQuadripole> table, size_t start, int32_t channels);

// The number of current injections the table needs in its present order, groups of at most
// NbChannel chained quadripoles; sets MaxChannelUsed to the size of the largest group.
int32_t CountInjections(TSequence& sequence);

// For each of the first QuadCount entries, the number (from 1) of the injection it belongs to.
std::vector<int32_t> InjectionNumbers(const TSequence& sequence);
