#include "plan/SequencePlan.h"

#include "generate/Compute.h"
#include "optimise/CurrentPairGroups.h"
#include "optimise/FewestInjections.h"
#include "optimise/Injections.h"
#include "optimise/Optimize.h"

namespace {

int32_t Optimise(TSequence& sequence, const TPlanOptions& options) {
    if (options.Optimiser == TOptimiser::FewestInjections) {
        return OptimizeFewestInjections(sequence, options.Borehole);
    }
    return OptimizeSequence(sequence, options.Borehole);
}

// Everything after the table is filled; originalInjections is the count of the table as it stands.
TPlanResult Plan(TSequence& sequence, const TPlanOptions& options, int32_t originalInjections) {
    TPlanResult result;
    TSequenceStatistics& figures = result.Statistics;
    figures.OriginalInjections = originalInjections;
    figures.OriginalQuadCount = sequence.QuadCount;
    figures.OriginalChannelsUsed = sequence.MaxChannelUsed;
    result.InjectionsLowerBound = InjectionsLowerBound(sequence);
    result.OriginalAcquisitionTime = AcquisitionSeconds(originalInjections, options.InjectionTime);
    if (!options.Optimise) {
        return result;
    }
    figures.OptimizedInjections = Optimise(sequence, options);
    figures.OptimizedQuadCount = sequence.QuadCount;
    figures.OptimizedChannelsUsed = sequence.MaxChannelUsed;
    if (figures.OptimizedInjections != 0) {
        figures.Gain = static_cast<double>(figures.OriginalInjections) / figures.OptimizedInjections;
    }
    result.OptimizedAcquisitionTime = AcquisitionSeconds(figures.OptimizedInjections, options.InjectionTime);
    return result;
}

} // namespace

TPlanResult ComputeSequence(TSequence& sequence, const TPlanOptions& options) {
    const TGeneration generated = GenerateSequence(sequence, options.Borehole);
    TPlanResult result = Plan(sequence, options, generated.Injections);
    result.QuadripolesNotGenerated = generated.NotGenerated;
    return result;
}

TPlanResult PlanQuadripoles(TSequence& sequence, const TPlanOptions& options) {
    const int32_t given = CountInjections(sequence);
    return Plan(sequence, options, given);
}
