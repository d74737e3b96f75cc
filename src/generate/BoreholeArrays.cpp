// Borehole arrays: grid columns are boreholes along X, rows are depths along Z. Only the first
// spacing is read.
#include "generate/Generators.h"
#include "generate/PassSteps.h"

#include <cstdint>

namespace {

// B, the first electrode at A's depth in the boreholes towards increasing X, at most XGridSize
// boreholes away; boreholes without an electrode at that depth are jumped over. The step that
// found B goes into AX. False when A has no partner.
bool FindPartner(TGenerationRun& run) {
    TWorkQuadripole& w = run.W;
    const float spacing = run.Doc.XGridSpacing;
    w.YB = w.YA;
    for (int64_t t = 1; t <= run.Doc.XGridSize; ++t) {
        w.XB = Stored(w.XA + t * static_cast<long double>(spacing));
        if (run.LookUp(AlongX.B)) {
            w.AX = Stored(t * static_cast<long double>(spacing));
            return true;
        }
    }
    return false;
}

// Stage 1: an in-line dipole-dipole along the first row whose dipole length is the A–B step and
// whose gap B–M is n times that step. False when the table is full.
bool AlongFirstRow(TGenerationRun& run) {
    TWorkQuadripole& w = run.W;
    const TSequence& doc = run.Doc;
    const TSpacing& first = doc.Spacings[0];
    for (int32_t column = 0; column < doc.XGridSize; ++column) {
        w.XA = NodePosition(doc.XGridOffset, column, doc.XGridSpacing);
        w.YA = doc.YZGridOffset;
        w.YM = w.YA;
        w.YN = w.YA;
        if (!run.LookUp(AlongX.A) || !IsSpacingUsed(first) || !FindPartner(run)) {
            continue;
        }
        if (!ForEachSelectedLevel(first, false, [&](int32_t n) {
                return !DipoleBeyondB(run, AlongX, n, w.AX, first.Factor) || run.Write();
            })) {
            return false;
        }
    }
    return true;
}

// The diagonal quadripoles that follow the equatorial one of level n: M in A's borehole at each
// deeper selected level m, N kept from level n. False when the table is full.
bool DiagonalsAfter(TGenerationRun& run, int32_t n) {
    TWorkQuadripole& w = run.W;
    const TSpacing& first = run.Doc.Spacings[0];
    return ForEachSelectedLevel(first, false, [&](int32_t m) {
        return m <= n || !run.Place(AlongY.M, LevelOffset(m, w.AY, first.Factor) + w.YA) || run.Write();
    });
}

// Stage 2: borehole by borehole, each electrode A with its partner B at the same depth and the
// potential dipole n rows deeper, M in A's borehole and N in B's; the diagonal array adds its
// diagonal quadripoles after each equatorial one. Answers the run's Finish().
int32_t AcrossBoreholes(TGenerationRun& run, bool diagonal) {
    TWorkQuadripole& w = run.W;
    const TSpacing& first = run.Doc.Spacings[0];
    return VisitNodes<TNodeOrder::BoreholeByBorehole>(run, [&](float x, float z) {
        if (!TakeNode(run, TOnNode::A, x, z)) {
            return true;
        }
        w.YB = w.YA;
        w.XM = w.XA;
        if (!IsSpacingUsed(first)) {
            return true;
        }
        w.AY = DipoleLength(first.Factor, run.Doc.YZGridSpacing);
        if (!FindPartner(run)) {
            return true;
        }
        return ForEachSelectedLevel(first, false, [&](int32_t n) {
            if (!DipoleBesideAB(run, AlongY, n, w.AY, first.Factor)) {
                return true;
            }
            return run.Write() && (!diagonal || DiagonalsAfter(run, n));
        });
    });
}

int32_t GenerateBorehole(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator,
                         bool diagonal) {
    TGenerationRun run(work, sequence, locator);
    // Measuring across boreholes needs two of them, and two rows.
    if (sequence.XGridSize < 2 || sequence.YZGridSize < 2 || !AlongFirstRow(run)) {
        return run.Finish();
    }
    return AcrossBoreholes(run, diagonal);
}

} // namespace

int32_t GenerateBoreholeEquatorial(TWorkQuadripole& work, TSequence& sequence,
                                   const TElectrodeLocator& locator) {
    return GenerateBorehole(work, sequence, locator, false);
}

int32_t GenerateBoreholeDiagonal(TWorkQuadripole& work, TSequence& sequence,
                                 const TElectrodeLocator& locator) {
    return GenerateBorehole(work, sequence, locator, true);
}
