/*
 * Copies the working record's electrodes into the sequence's table until it is full, then
 * publishes the count.
 */
#include "generate/GenerationRun.h"

bool TGenerationRun::Write() {
    if (W.Count >= MaxQuadripoles) {
        ++W.NotGenerated;
        return true;
    }
    Doc.Quadripoles[W.Count] = TQuadripole{W.A, W.B, W.M, W.N};
    ++W.Count;
    return true;
}

int32_t TGenerationRun::Finish() {
    Doc.QuadCount = W.Count;
    return W.Count;
}
