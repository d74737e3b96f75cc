// The surface arrays whose electrodes lie on grid lines: dipole-dipole in line and equatorial,
// pole-dipole forward and reverse, Wenner, Wenner-Schlumberger and Schlumberger reciprocal.
#include "generate/Generators.h"
#include "generate/PassSteps.h"

namespace {

// B one dipole length beyond A, once per spacing: P_B = P_A + a.
bool BOneDipoleBeyondA(TGenerationRun& run, const TPassAxis& axis, float a, float) {
    return run.Place(axis.B, run.Along(axis.A) + static_cast<long double>(a));
}

// Arrays that place all of their electrodes level by level.
bool EverySpacing(TGenerationRun&, const TPassAxis&, float, float) {
    return true;
}

// A, M, N, B equally spaced n grid spacings apart:
// P_B = n × a × 3 ÷ F + P_A; P_M = n × a ÷ F + P_A; P_N = n × a × 2 ÷ F + P_A.
bool WennerLevel(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a, float f) {
    const float pa = run.Along(axis.A);
    return run.Place(axis.B, n * static_cast<long double>(a) * 3 / f + pa) &&
           run.Place(axis.M, LevelOffset(n, a, f) + pa) &&
           run.Place(axis.N, n * static_cast<long double>(a) * 2 / f + pa);
}

// A, M n grid spacings further, N one dipole length after M, B n grid spacings after N:
// P_B = n × a ÷ F × 2 + P_A + a; P_M = (P_A + P_B) × 0.5 − a × 0.5; P_N = P_M + a.
bool WennerSchlumbergerLevel(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a, float f) {
    const float pa = run.Along(axis.A);
    return run.Place(axis.B, LevelOffset(n, a, f) * 2 + pa + a) &&
           run.Place(axis.M, (static_cast<long double>(pa) + run.Along(axis.B)) * 0.5L - a * 0.5L) &&
           run.Place(axis.N, static_cast<long double>(run.Along(axis.M)) + a);
}

// The current dipole A–B inside, M n grid spacings before A and N n grid spacings after B:
// P_M = P_A − n × a ÷ F; P_N = n × a ÷ F + P_B.
bool SchlumbergerReciprocalLevel(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a, float f) {
    return run.Place(axis.M, run.Along(axis.A) - LevelOffset(n, a, f)) &&
           run.Place(axis.N, LevelOffset(n, a, f) + run.Along(axis.B));
}

// Dipoles across the `along` axis, separated along it: B one dipole length from A across the
// axis, then for each level M n grid spacings from A along it and N beside M on B's line.
// False when the table is full.
bool EquatorialPass(TGenerationRun& run, const TPassAxis& along, const TPassAxis& across) {
    run.Along(along.B) = run.Along(along.A);
    run.Across(along.M) = run.Across(along.A);
    const float acrossSpacing = run.Doc.*across.GridSpacing;
    return SweepPass(
        run, along, Ascending,
        [&](float, float f) {
            run.W.*across.Length = DipoleLength(f, acrossSpacing);
            return run.Place(across.B, run.Along(across.A) + static_cast<long double>(run.W.*across.Length));
        },
        [&](int32_t n, float a, float f) { return DipoleBesideAB(run, along, n, a, f); });
}

} // namespace

int32_t GenerateDipoleDipole(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator) {
    return GenerateInLine<Ascending>(work, sequence, locator, TOnNode::A, BOneDipoleBeyondA, DipoleBeyondB);
}

int32_t GenerateEquatorialDipoleDipole(TWorkQuadripole& work, TSequence& sequence,
                                       const TElectrodeLocator& locator) {
    TGenerationRun run(work, sequence, locator);
    // Both dipoles need a line beside the node's: a single line gives nothing.
    if (sequence.XGridSize < 2 || sequence.YZGridSize < 2) {
        return run.Finish();
    }
    return VisitNodes<TNodeOrder::RowByRow>(run, [&](float x, float y) {
        return !TakeNode(run, TOnNode::A, x, y) ||
               (EquatorialPass(run, AlongX, AlongY) && EquatorialPass(run, AlongY, AlongX));
    });
}

int32_t GeneratePoleDipoleForward(TWorkQuadripole& work, TSequence& sequence,
                                  const TElectrodeLocator& locator) {
    return GenerateInLine<Ascending>(work, sequence, locator, TOnNode::B, IsBOnNode, DipoleBeyondB);
}

int32_t GeneratePoleDipoleReverse(TWorkQuadripole& work, TSequence& sequence,
                                  const TElectrodeLocator& locator) {
    return GenerateInLine<Backwards>(work, sequence, locator, TOnNode::B, IsBOnNode, DipoleBeyondB);
}

int32_t GenerateWenner(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator) {
    return GenerateInLine<WidestFirst>(work, sequence, locator, TOnNode::A, EverySpacing, WennerLevel);
}

int32_t GenerateWennerSchlumberger(TWorkQuadripole& work, TSequence& sequence,
                                   const TElectrodeLocator& locator) {
    return GenerateInLine<WidestFirst>(work, sequence, locator, TOnNode::A, EverySpacing,
                                       WennerSchlumbergerLevel);
}

int32_t GenerateSchlumbergerReciprocal(TWorkQuadripole& work, TSequence& sequence,
                                       const TElectrodeLocator& locator) {
    return GenerateInLine<WidestFirst>(work, sequence, locator, TOnNode::A, BOneDipoleBeyondA,
                                       SchlumbergerReciprocalLevel);
}
