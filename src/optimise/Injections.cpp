#include "optimise/Injections.h"

#include <algorithm>
#include <iterator>

int32_t InjectionGroupSize(const TSequence& sequence, int32_t start) {
    const TQuadripole& first = sequence.Quadripoles[static_cast<size_t>(start)];
    int32_t size = 1;
    while (size < sequence.NbChannel && start + size < sequence.QuadCount &&
           ChainsAfter(first, sequence.Quadripoles[static_cast<size_t>(start + size - 1)],
                       sequence.Quadripoles[static_cast<size_t>(start + size)])) {
        ++size;
    }
    return size;
}

int32_t CountInjections(TSequence& sequence) {
    sequence.MaxChannelUsed = 1;
    int32_t count = 0;
    int32_t start = 0;
    while (start < sequence.QuadCount) {
        const int32_t size = InjectionGroupSize(sequence, start);
        ++count;
        if (size > sequence.MaxChannelUsed) {
            sequence.MaxChannelUsed = size;
        }
        start += size;
    }
    return count;
}

std::vector<int32_t> InjectionNumbers(const TSequence& sequence) {
    std::vector<int32_t> numbers;
    numbers.reserve(static_cast<size_t>(std::max(sequence.QuadCount, 0)));
    int32_t injection = 0;
    while (std::ssize(numbers) < sequence.QuadCount) {
        const int32_t size = InjectionGroupSize(sequence, static_cast<int32_t>(numbers.size()));
        numbers.insert(numbers.end(), static_cast<size_t>(size), ++injection);
    }
    return numbers;
}
