/*
 * Answers each of these generator calls with an empty result through one shared helper, which
 * starts a run and finishes it at once. No node is visited and the locator is not queried. Entries
 * already in Quadripoles stay as they were, so a reader must go by QuadCount, which becomes 0.
 */
#include "generate/GenerationRun.h"
#include "generate/Generators.h"

// Arrays whose generators are not written yet generate nothing.
namespace {
int32_t GenerateNothing(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator) {
    // Constructing the run is what clears Count and NotGenerated; without it, Finish would publish
    // the count left in the working record by an earlier generator.
    TGenerationRun run(work, sequence, locator);
    return run.Finish();
}
} // namespace

int32_t GenerateCompletePolePole(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GenerateCrossDiagonalPolePole(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GenerateEquatorialDipoleDipole(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GeneratePoleDipoleForward(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GeneratePoleDipoleReverse(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GenerateWenner(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GenerateWennerSchlumberger(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GenerateSchlumbergerReciprocal(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GenerateBoreholeEquatorial(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
int32_t GenerateBoreholeDiagonal(TWorkQuadripole& w, TSequence& s, const TElectrodeLocator& l) {
    return GenerateNothing(w, s, l);
}
