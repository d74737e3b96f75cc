/*
 * Takes a quadripole table through one path: append the reciprocals, read the original figures,
 * optimise, then read the figures again. The entry points differ in what they do to the table
 * first: generate it, take it as given, or order its injections. All of them work in place on the
 * caller's sequence, so each original figure has to be read before the optimiser runs.
 */
#include "plan/SequencePlan.h"

#include "generate/Compute.h"
#include "model/Injections.h"
#include "optimise/CurrentPairGroups.h"
#include "optimise/FewestInjections.h"
#include "optimise/Optimize.h"
#include "optimise/Polarisation.h"

namespace {

int32_t Optimise(TSequence& sequence, const TPlanOptions& options) {
    if (options.Optimiser == TOptimiser::FewestInjections) {
        return OptimizeFewestInjections(sequence, options.Borehole);
    }
    return OptimizeSequence(sequence, options.Borehole);
}

// The fewest-injections optimiser always orders its injections against polarisation; Classic only
// when asked. Answers the injection count of the result.
int32_t OptimiseAndOrder(TSequence& sequence, const TPlanOptions& options, int32_t window) {
    const int32_t injections = Optimise(sequence, options);
    if (options.Optimiser != TOptimiser::FewestInjections && !options.Quality.AvoidPolarisation) {
        return injections;
    }
    // The ordering rearranges the table after the optimiser gave its count, so the injections are
    // counted anew on the table as it is left.
    OrderAgainstPolarisation(sequence, window);
    return CountInjections(sequence);
}

// Everything after the table is filled; originalInjections is the count of the table as it stands.
TPlanResult Plan(TSequence& sequence, const TPlanOptions& options, int32_t originalInjections,
                 const TReciprocalStep& reciprocals) {
    TPlanResult result;
    TQualityFigures& quality = result.Quality;
    quality.Reciprocals = reciprocals.Counts;
    // Worked out once and used for the hazard counts of both stages and for the ordering, so that
    // the two counts compare like with like.
    quality.WindowInjections =
        PolarisationWindowInjections(options.Quality.PolarisationWindow, options.InjectionTime);
    quality.Original = SplitByReciprocals(sequence, reciprocals.Keys);
    quality.OriginalHazards = CountPolarisationHazards(sequence, quality.WindowInjections);
    TSequenceStatistics& figures = result.Statistics;
    figures.OriginalInjections = originalInjections;
    figures.OriginalQuadCount = sequence.QuadCount;
    figures.OriginalChannelsUsed = sequence.MaxChannelUsed;
    // The reciprocals are already in the table here, so the bound covers them too.
    result.InjectionsLowerBound = InjectionsLowerBound(sequence);
    result.OriginalAcquisitionTime = AcquisitionSeconds(originalInjections, options.InjectionTime);
    if (!options.Optimise) {
        return result;
    }
    figures.OptimizedInjections = OptimiseAndOrder(sequence, options, quality.WindowInjections);
    // Reciprocals are recognised by measurement key and not by place in the table, so the set made
    // before optimisation still serves after the rows have moved.
    quality.Optimized = SplitByReciprocals(sequence, reciprocals.Keys);
    quality.OptimizedHazards = CountPolarisationHazards(sequence, quality.WindowInjections);
    figures.OptimizedQuadCount = sequence.QuadCount;
    figures.OptimizedChannelsUsed = sequence.MaxChannelUsed;
    // An empty table has no injections to divide by, and Gain then keeps its default. The cast
    // keeps the fraction: 120 injections brought down to 80 give 1.5, where integer division would
    // give 1.
    if (figures.OptimizedInjections != 0) {
        figures.Gain = static_cast<double>(figures.OriginalInjections) / figures.OptimizedInjections;
    }
    result.OptimizedAcquisitionTime = AcquisitionSeconds(figures.OptimizedInjections, options.InjectionTime);
    return result;
}

// Appends the reciprocals asked for; the count of the table changes only when some were added.
TReciprocalStep WithReciprocals(TSequence& sequence, const TPlanOptions& options, int32_t& injections) {
    TReciprocalStep step = AddReciprocals(sequence, options.Quality.ReciprocalFraction, options.Borehole);
    if (step.Counts.Added > 0) {
        injections = CountInjections(sequence);
    }
    return step;
}

} // namespace

TPlanResult ComputeSequence(TSequence& sequence, const TPlanOptions& options) {
    const TGeneration generated = GenerateSequence(sequence, options.Borehole);
    int32_t injections = generated.Injections;
    const TReciprocalStep reciprocals = WithReciprocals(sequence, options, injections);
    TPlanResult result = Plan(sequence, options, injections, reciprocals);
    // Set last because Plan starts from a fresh result and knows nothing of the generation.
    result.QuadripolesNotGenerated = generated.NotGenerated;
    return result;
}

TPlanResult PlanQuadripoles(TSequence& sequence, const TPlanOptions& options) {
    int32_t injections = CountInjections(sequence);
    const TReciprocalStep reciprocals = WithReciprocals(sequence, options, injections);
    return Plan(sequence, options, injections, reciprocals);
}

// The options are taken by value, so switching the optimiser off here leaves the caller's copy
// alone.
TPlanResult PlanDesigned(TSequence& sequence, TPlanOptions options) {
    options.Optimise = false;
    // Ordered before PlanQuadripoles, so that the original figures, the only ones filled here,
    // describe the ordered table. Reciprocals are appended after this step and so take no part in
    // it.
    OrderAgainstPolarisation(
        sequence, PolarisationWindowInjections(options.Quality.PolarisationWindow, options.InjectionTime));
    return PlanQuadripoles(sequence, options);
}
