#pragma once

#include "generate/GenerationRun.h"
#include "generate/Sweep.h"

#include <cstdint>

// Which electrode stands on the node: A for dipole arrays, the current pole B for pole arrays.
enum class TOnNode { A, B };

// Takes the node (x, y): A is looked up there, or B takes the node's position and A is the remote
// electrode 0. False when the node has no A.
inline bool TakeNode(TGenerationRun& run, TOnNode onNode, float x, float y) {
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

// Pole arrays go on with a spacing only when the current pole B, looked up on the node for the
// pass, is there.
inline bool IsBOnNode(TGenerationRun& run, const TPassAxis&, float, float) {
    return run.W.B != 0;
}

// M n grid spacings beyond B and N one dipole length beyond M along the pass axis:
// P_M = n × a ÷ F + P_B, P_N = P_M + a. True when both are found.
inline bool DipoleBeyondB(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a, float f) {
    return run.Place(axis.M, LevelOffset(n, a, f) + run.Along(axis.B)) &&
           run.Place(axis.N, static_cast<long double>(run.Along(axis.M)) + a);
}

// A potential dipole beside the current dipole A–B, which lies across the pass axis: M on A's line
// n grid spacings along the axis (P_M = n × a ÷ F + P_A), N level with M on B's line. The caller
// puts M across the axis where A is. True when both are found.
inline bool DipoleBesideAB(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a, float f) {
    if (!run.Place(axis.M, LevelOffset(n, a, f) + run.Along(axis.A))) {
        return false;
    }
    run.Along(axis.N) = run.Along(axis.M);
    run.Across(axis.N) = run.Across(axis.B);
    return run.LookUp(axis.N);
}

// Calls pass(AlongX) when the grid has more than one column, then pass(AlongY) when it has more
// than one row. False as soon as a pass answers false.
template <typename Pass> bool ForEachPassAxis(const TGenerationRun& run, Pass pass) {
    return (run.Doc.XGridSize <= 1 || pass(AlongX)) && (run.Doc.YZGridSize <= 1 || pass(AlongY));
}

// Puts B, M and N on the node's line across the pass axis, where the electrode on the node stands.
inline void OnNodeLine(TGenerationRun& run, const TPassAxis& axis, TOnNode onNode) {
    const float nodeLine = run.Across(onNode == TOnNode::A ? axis.A : axis.B);
    for (const TPassElectrode* placed : {&axis.B, &axis.M, &axis.N}) {
        run.Across(*placed) = nodeLine;
    }
}

// One pass of an in-line array along an axis. The electrodes the pass places stand on the node's
// line across the axis; B on the node is looked up once for the pass. spacing(run, axis, a, F)
// and level(run, axis, n, a, F) place the electrodes as SweepPass asks. False when the table is full.
template <typename Spacing, typename Level>
bool InLinePass(TGenerationRun& run, const TPassAxis& axis, TOnNode onNode, const TSweep& sweep,
                Spacing spacing, Level level) {
    OnNodeLine(run, axis, onNode);
    if (onNode == TOnNode::B) {
        run.LookUp(axis.B);
    }
    return SweepPass(
        run, axis, sweep, [&](float a, float f) { return spacing(run, axis, a, f); },
        [&](int32_t n, float a, float f) { return level(run, axis, n, a, f); });
}

// An in-line array: every node in the sweep's order, with its along-X pass, then its along-Y pass.
template <const TSweep& Sweep, typename Spacing, typename Level>
int32_t GenerateInLine(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator,
                       TOnNode onNode, Spacing spacing, Level level) {
    TGenerationRun run(work, sequence, locator);
    return VisitNodes<Sweep.Nodes>(run, [&](float x, float y) {
        return !TakeNode(run, onNode, x, y) || ForEachPassAxis(run, [&](const TPassAxis& axis) {
            return InLinePass(run, axis, onNode, Sweep, spacing, level);
        });
    });
}
