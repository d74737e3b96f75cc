#include "generate/GenerationRun.h"
#include "generate/Generators.h"

namespace {

// The in-line dipole-dipole quadripoles of the electrode in A along one axis: A, B, M, N in that
// order, both dipoles one dipole length long, M n grid spacings beyond B. False when the table is full.
bool DipoleDipolePass(TGenerationRun& run, const TPassAxis& axis) {
    TWorkQuadripole& w = run.W;
    w.*axis.QB = w.*axis.QA;
    w.*axis.QM = w.*axis.QA;
    w.*axis.QN = w.*axis.QA;
    for (const int k : FirstToThird) {
        const TSpacing& spacing = run.Doc.Spacings[k];
        if (!IsSpacingUsed(spacing)) {
            continue;
        }
        const float factor = spacing.Factor;
        w.*axis.Length = DipoleLength(factor, run.Doc.*axis.GridSpacing);
        const float a = w.*axis.Length;
        w.*axis.PB = Stored(static_cast<long double>(w.*axis.PA) + a);
        w.B = run.Find(w.XB, w.YB);
        if (w.B == 0) {
            continue;
        }
        for (int32_t n = 1; n <= LevelCount; ++n) {
            if (!IsLevelSelected(spacing, n)) {
                continue;
            }
            w.*axis.PM = Stored(LevelOffset(n, a, factor) + w.*axis.PB);
            w.M = run.Find(w.XM, w.YM);
            if (w.M == 0) {
                continue;
            }
            w.*axis.PN = Stored(static_cast<long double>(w.*axis.PM) + a);
            w.N = run.Find(w.XN, w.YN);
            if (w.N != 0 && !run.Write()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

int32_t GenerateDipoleDipole(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator) {
    TGenerationRun run(work, sequence, locator);
    return VisitNodes(run, false, [&](float x, float y) {
        work.XA = x;
        work.YA = y;
        work.A = run.Find(work.XA, work.YA);
        if (work.A == 0) {
            return true;
        }
        return (sequence.XGridSize <= 1 || DipoleDipolePass(run, AlongX)) &&
               (sequence.YZGridSize <= 1 || DipoleDipolePass(run, AlongY));
    });
}
