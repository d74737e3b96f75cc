/*
 * Counts injections in one scan of the table: each group grows while the next quadripole chains
 * and a channel is free, and the next group starts where it stopped. The sequence overload also
 * stores the largest group.
 */
#include "optimise/Injections.h"

#include <algorithm>

TInjectionCount CountInjections(std::span<const TQuadripole> table, int32_t channels) {
    TInjectionCount count;
    size_t start = 0;
    while (start < table.size()) {
        const TQuadripole& first = table[start];
        // Starting at 1 moves the scan on even when channels is 0.
        int32_t size = 1;
        const auto at = [&](int32_t offset) { return table[start + static_cast<size_t>(offset)]; };
        while (size < channels && start + static_cast<size_t>(size) < table.size() &&
               ChainsAfter(first, at(size - 1), at(size))) {
            ++size;
        }
        ++count.Injections;
        count.MaxChannelUsed = std::max(count.MaxChannelUsed, size);
        start += static_cast<size_t>(size);
    }
    return count;
}

int32_t CountInjections(TSequence& sequence) {
    // Keeps the span inside the array.
    const auto entries = static_cast<size_t>(std::clamp(sequence.QuadCount, 0, MaxQuadripoles));
    const TInjectionCount count = CountInjections(
        std::span<const TQuadripole>(sequence.Quadripoles.data(), entries), sequence.NbChannel);
    sequence.MaxChannelUsed = count.MaxChannelUsed;
    return count.Injections;
}
