// Pole-pole arrays: the current pole B on the node and the potential pole N on the grid, written
// as (0, B, 0, N) with 0 for the remote electrodes A and M.
#include "generate/Generators.h"
#include "generate/PassSteps.h"

namespace {

// A pole-pole candidate is complete when N was found; M is then set to the remote electrode 0.
bool WithRemoteM(TGenerationRun& run, bool found) {
    if (found) {
        run.W.M = 0;
    }
    return found;
}

// Cross-diagonal, along one axis: N n grid spacings beyond B.
bool PoleBeyondB(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a, float f) {
    return WithRemoteM(run, run.Place(axis.N, LevelOffset(n, a, f) + run.Along(axis.B)));
}

// Cross-diagonal, along the diagonal: N n grid spacings beyond B along both axes. False when the
// table is full.
bool DiagonalPass(TGenerationRun& run) {
    TWorkQuadripole& w = run.W;
    run.LookUp(AlongY.B);
    return SweepPass(
        run, AlongY, Ascending,
        [&](float, float f) {
            w.AX = DipoleLength(f, run.Doc.XGridSpacing);
            return w.B != 0;
        },
        [&](int32_t n, float ay, float f) {
            w.YN = Stored(LevelOffset(n, ay, f) + w.YB);
            return WithRemoteM(run, run.Place(AlongX.N, LevelOffset(n, w.AX, f) + w.XB));
        });
}

// Complete pole-pole: N is written only when found and different from B.
bool IsApartFromB(TGenerationRun& run, bool found) {
    return WithRemoteM(run, found && run.W.N != run.W.B);
}

// N in column XN at every selected level q of every used spacing, q rows beyond B. False when
// the table is full.
bool RowsBeyondB(TGenerationRun& run) {
    TWorkQuadripole& w = run.W;
    return SweepPass(
        run, AlongY, Ascending, [](float, float) { return true; },
        [&](int32_t q, float ay, float f) {
            return IsApartFromB(run, run.Place(AlongY.N, LevelOffset(q, ay, f) + w.YB));
        });
}

// N in column XN on B's row, once for every used spacing that selects level 1. False when the
// table is full.
bool OnRowOfB(TGenerationRun& run) {
    TWorkQuadripole& w = run.W;
    return ForEachUsedSpacing(run.Doc, FirstToThird, [&](const TSpacing& spacing) {
        if (!IsLevelSelected(spacing, 1)) {
            return true;
        }
        w.YN = w.YB;
        return !IsApartFromB(run, run.LookUp(AlongX.N)) || run.Write();
    });
}

// The quadripoles of the outer spacing: same column (gated by its level 1), same row, then off
// both lines, columns p grid spacings beyond B for each of its selected levels p. A stage runs only
// when the grid has more than one node along each axis it moves N on, so that a line whose spacing
// across it is 0 does not find its own electrodes again. False when the table is full.
bool CompleteSpacing(TGenerationRun& run, const TSpacing& spacing) {
    TWorkQuadripole& w = run.W;
    const float f = spacing.Factor;
    w.AX = DipoleLength(f, run.Doc.XGridSpacing);
    if (w.B == 0) {
        return true;
    }
    const bool severalColumns = run.Doc.XGridSize > 1;
    const bool severalRows = run.Doc.YZGridSize > 1;
    const auto eachColumn = [&](auto stage) {
        return ForEachSelectedLevel(spacing, false, [&](int32_t p) {
            w.XN = Stored(LevelOffset(p, w.AX, f) + w.XB);
            return stage(run);
        });
    };
    if (severalRows && IsLevelSelected(spacing, 1)) {
        w.XN = w.XB;
        if (!RowsBeyondB(run)) {
            return false;
        }
    }
    return (!severalColumns || eachColumn(OnRowOfB)) &&
           (!severalColumns || !severalRows || eachColumn(RowsBeyondB));
}

} // namespace

int32_t GenerateCompletePolePole(TWorkQuadripole& work, TSequence& sequence,
                                 const TElectrodeLocator& locator) {
    TGenerationRun run(work, sequence, locator);
    return VisitNodes<TNodeOrder::RowByRow>(run, [&](float x, float y) {
        TakeNode(run, TOnNode::B, x, y);
        run.LookUp(AlongX.B);
        return ForEachUsedSpacing(sequence, FirstToThird,
                                  [&](const TSpacing& spacing) { return CompleteSpacing(run, spacing); });
    });
}

int32_t GenerateCrossDiagonalPolePole(TWorkQuadripole& work, TSequence& sequence,
                                      const TElectrodeLocator& locator) {
    TGenerationRun run(work, sequence, locator);
    return VisitNodes<TNodeOrder::RowByRow>(run, [&](float x, float y) {
        TakeNode(run, TOnNode::B, x, y);
        return ForEachPassAxis(run,
                               [&](const TPassAxis& axis) {
                                   return InLinePass(run, axis, TOnNode::B, Ascending, IsBOnNode,
                                                     PoleBeyondB);
                               }) &&
               (sequence.XGridSize <= 1 || sequence.YZGridSize <= 1 || DiagonalPass(run));
    });
}
