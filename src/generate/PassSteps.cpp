/*
 * Places electrodes in the working record step by step. A second lookup runs only if the first
 * succeeded, so a false result can leave the record partly updated.
 */
#include "generate/PassSteps.h"

bool TakeNode(TGenerationRun& run, TOnNode onNode, float x, float y) {
    TWorkQuadripole& w = run.W;
    if (onNode == TOnNode::B) {
        w.A = 0;
        w.XB = x;
        w.YB = y;
        return true;
    }
    w.XA = x;
    w.YA = y;
    return run.LookUp(AlongX.A);
}

bool IsBOnNode(TGenerationRun& run, const TPassAxis&, float, float) {
    return run.W.B != 0;
}

bool DipoleBeyondB(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a, float f) {
    return run.Place(axis.M, LevelOffset(n, a, f) + run.Along(axis.B)) &&
           run.Place(axis.N, static_cast<long double>(run.Along(axis.M)) + a);
}

bool DipoleBesideAB(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a, float f) {
    if (!run.Place(axis.M, LevelOffset(n, a, f) + run.Along(axis.A))) {
        return false;
    }
    // Both coordinates of N must be set before LookUp reads them; copying M's stored float keeps
    // the two exactly level.
    run.Along(axis.N) = run.Along(axis.M);
    run.Across(axis.N) = run.Across(axis.B);
    return run.LookUp(axis.N);
}
