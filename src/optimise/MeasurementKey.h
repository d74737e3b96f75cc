#pragma once

#include "model/Tquadripole.h"

#include <cstddef>
#include <cstdint>

// Two electrode numbers as one unordered pair: the lower in the high half.
inline uint64_t PairKey(int32_t first, int32_t second) {
    const int32_t low = first < second ? first : second;
    const int32_t high = first < second ? second : first;
    return (static_cast<uint64_t>(static_cast<uint32_t>(low)) << 32) | static_cast<uint32_t>(high);
}

// What a quadripole measures: (A, B, M, N), (A, B, N, M) and (B, A, N, M) read the same potential
// difference (up to its sign), so the key holds the current pair and the potential pair unordered.
struct TMeasurementKey {
    uint64_t Current;
    uint64_t Potential;

    friend bool operator==(const TMeasurementKey&, const TMeasurementKey&) = default;
};

inline TMeasurementKey KeyOf(const TQuadripole& q) {
    return {PairKey(q.A, q.B), PairKey(q.M, q.N)};
}

struct TMeasurementKeyHash {
    size_t operator()(const TMeasurementKey& key) const {
        uint64_t x = key.Current * 0x9E3779B97F4A7C15ULL ^ key.Potential;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<size_t>(x);
    }
};
