/*
 * Cuts a quadripole table into injections from the front, each group as long as its chain and the
 * channels allow and the next starting where it ends, so that the counts and the numbers agree.
 */
#include "model/Injections.h"

#include <algorithm>
#include <iterator>

namespace {

std::span<const TQuadripole> TableInUse(const TSequence& sequence) {
    // A QuadCount below 0 or above MaxQuadripoles must not give a span that leaves the array.
    const auto entries = static_cast<size_t>(std::clamp(sequence.QuadCount, 0, MaxQuadripoles));
    return {sequence.Quadripoles.data(), entries};
}

} // namespace

int32_t InjectionGroupSize(std::span<const TQuadripole> table, size_t start, int32_t channels) {
    const TQuadripole& first = table[start];
    // Stays at least 1 even when channels is 0, so the loops that advance by this size always end;
    // start must lie inside the table.
    int32_t size = 1;
    const auto at = [&](int32_t offset) { return table[start + static_cast<size_t>(offset)]; };
    while (size < channels && start + static_cast<size_t>(size) < table.size() &&
           ChainsAfter(first, at(size - 1), at(size))) {
        ++size;
    }
    return size;
}

TInjectionCount CountInjections(std::span<const TQuadripole> table, int32_t channels) {
    TInjectionCount count;
    size_t start = 0;
    while (start < table.size()) {
        const int32_t size = InjectionGroupSize(table, start, channels);
        ++count.Injections;
        count.MaxChannelUsed = std::max(count.MaxChannelUsed, size);
        start += static_cast<size_t>(size);
    }
    return count;
}

int32_t CountInjections(TSequence& sequence) {
    const TInjectionCount count = CountInjections(TableInUse(sequence), sequence.NbChannel);
    sequence.MaxChannelUsed = count.MaxChannelUsed;
    return count.Injections;
}

std::vector<int32_t> InjectionNumbers(const TSequence& sequence) {
    const std::span<const TQuadripole> table = TableInUse(sequence);
    std::vector<int32_t> numbers;
    numbers.reserve(table.size());
    int32_t injection = 0;
    while (numbers.size() < table.size()) {
        const int32_t size = InjectionGroupSize(table, numbers.size(), sequence.NbChannel);
        // Groups of 3 and 1 give 1, 1, 1, 2.
        numbers.insert(numbers.end(), static_cast<size_t>(size), ++injection);
    }
    return numbers;
}
