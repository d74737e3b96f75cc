#include "optimise/Injections.h"

int32_t CountInjections(TSequence& sequence) {
    sequence.MaxChannelUsed = 1;
    int32_t count = 0;
    int32_t start = 0;
    while (start < sequence.QuadCount) {
        const TQuadripole& first = sequence.Quadripoles[start];
        int32_t size = 1;
        while (
            size < sequence.NbChannel && start + size < sequence.QuadCount &&
            ChainsAfter(first, sequence.Quadripoles[start + size - 1], sequence.Quadripoles[start + size])) {
            ++size;
        }
        ++count;
        if (size > sequence.MaxChannelUsed) {
            sequence.MaxChannelUsed = size;
        }
        start += size;
    }
    return count;
}
