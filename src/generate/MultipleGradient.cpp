// The multiple-gradient array. For a dipole length L (the level times the spacing's dipole length a)
// and a separation factor s, the current electrodes are A on the node and B = A + (s + 2) × L, and the
// s potential dipoles between them are M = A + k × L, N = A + (k + 1) × L for k = 1 to s. The dipoles
// of one (A, B) follow each other as one chain, so that one injection reads them on s channels.
#include "generate/Generators.h"
#include "generate/PassSteps.h"

#include <cstddef>

namespace {

// Calls visit(s) for every selected separation factor, ascending. visit answers false to stop; so
// does the result.
template <typename Visit> bool ForEachSeparation(const TSequence& doc, Visit visit) {
    for (int32_t s = 1; s <= GradientSeparationCount; ++s) {
        if (doc.GradientSeparations[static_cast<std::size_t>(s - 1)] != 0 && !visit(s)) {
            return false;
        }
    }
    return true;
}

// The s dipoles of one current pair, in order; a dipole with a missing electrode is left out. False
// when the table is full.
bool WriteGradientChain(TGenerationRun& run, const TPassAxis& axis, int32_t s, long double pa,
                        long double length) {
    for (int32_t k = 1; k <= s; ++k) {
        if (run.Place(axis.M, pa + k * length) && run.Place(axis.N, pa + (k + 1) * length) && !run.Write()) {
            return false;
        }
    }
    return true;
}

// Every selected separation of level n: B, looked up once per separation, then its chain.
bool GradientLevel(TGenerationRun& run, const TPassAxis& axis, int32_t n, float a) {
    const long double pa = run.Along(axis.A);
    const long double length = n * static_cast<long double>(a);
    return ForEachSeparation(run.Doc, [&](int32_t s) {
        return !run.Place(axis.B, pa + (s + 2) * length) || WriteGradientChain(run, axis, s, pa, length);
    });
}

// The spacings first to third, the levels ascending. False when the table is full.
bool GradientPass(TGenerationRun& run, const TPassAxis& axis) {
    OnNodeLine(run, axis, TOnNode::A);
    const float gridSpacing = run.Doc.*axis.GridSpacing;
    return ForEachUsedSpacing(run.Doc, FirstToThird, [&](const TSpacing& spacing) {
        run.W.*axis.Length = DipoleLength(spacing.Factor, gridSpacing);
        const float a = run.W.*axis.Length;
        return ForEachSelectedLevel(spacing, false,
                                    [&](int32_t n) { return GradientLevel(run, axis, n, a); });
    });
}

} // namespace

int32_t GenerateMultipleGradient(TWorkQuadripole& work, TSequence& sequence,
                                 const TElectrodeLocator& locator) {
    TGenerationRun run(work, sequence, locator);
    return VisitNodes<TNodeOrder::RowByRow>(run, [&](float x, float y) {
        return !TakeNode(run, TOnNode::A, x, y) ||
               ForEachPassAxis(run, [&](const TPassAxis& axis) { return GradientPass(run, axis); });
    });
}
