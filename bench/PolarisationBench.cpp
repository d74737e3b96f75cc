// Ordering injections against polarisation: the time of the pass on the fewest-injections optimiser's
// table, and the hazards it leaves beside those of the Classic order, on a long line and on the dense
// 45 x 44 grid that fills the table; and on a line designed for resolution, whose injections share
// electrodes so often that nearly every measurement starts as a hazard, also with 2 s per injection,
// whose window of 30 injections leaves many hazards for the pass to weigh.
#include "DenseSurvey.h"
#include "SurveyFixtures.h"
#include "design/DesignedSequence.h"
#include "generate/Compute.h"
#include "optimise/FewestInjections.h"
#include "optimise/Optimize.h"
#include "optimise/Polarisation.h"
#include "plan/QualityFigures.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A line of 64, levels 1-8 of the first spacing, 1-16 of a second of factor 2, 1-24 of a third of
// factor 3.
std::unique_ptr<TSequence> LongLine() {
    auto survey = MakeGridSurvey(64, 1);
    SelectLevelRange(survey->Spacings[0], 1, 8);
    survey->Spacings[1].Factor = 2.0F;
    SelectLevelRange(survey->Spacings[1], 1, 16);
    survey->Spacings[2].Factor = 3.0F;
    SelectLevelRange(survey->Spacings[2], 1, 24);
    return survey;
}

// 10 channels, 4 s per injection, a window of 60 s.
void OrderAgainstPolarisationBench(benchmark::State& state, std::unique_ptr<TSequence> (*makeSurvey)()) {
    const std::unique_ptr<TSequence> survey = makeSurvey();
    const int32_t window = PolarisationWindowInjections(DefaultPolarisationWindow, 4.0);
    survey->NbChannel = 10;
    GenerateQuadripoles(*survey, false);
    auto classic = std::make_unique<TSequence>(*survey);
    OptimizeSequence(*classic, false);
    OptimizeFewestInjections(*survey, false);
    auto work = std::make_unique<TSequence>(*survey);
    for (auto _ : state) {
        state.PauseTiming();
        *work = *survey;
        state.ResumeTiming();
        OrderAgainstPolarisation(*work, window);
    }
    const int32_t classicHazards = CountPolarisationHazards(*classic, window);
    const int32_t fewestHazards = CountPolarisationHazards(*work, window);
    state.counters["quadripoles"] = work->QuadCount;
    state.counters["classic_hazards"] = classicHazards;
    state.counters["fewest_before"] = CountPolarisationHazards(*survey, window);
    state.counters["fewest_hazards"] = fewestHazards;
    state.counters["percent_of_classic"] = classicHazards == 0 ? 0.0 : 100.0 * fewestHazards / classicHazards;
}

// A line of 24 designed with 57 injections of 10 channels: about 500 hazards in 560 measurements.
void OrderDesignedLineBench(benchmark::State& state, double secondsPerInjection) {
    const std::unique_ptr<TSequence> survey = MakeGridSurvey(24, 1);
    const int32_t window = PolarisationWindowInjections(DefaultPolarisationWindow, secondsPerInjection);
    survey->NbChannel = 10;
    DesignSequence(*survey, 57, false);
    auto work = std::make_unique<TSequence>(*survey);
    for (auto _ : state) {
        state.PauseTiming();
        *work = *survey;
        state.ResumeTiming();
        OrderAgainstPolarisation(*work, window);
    }
    state.counters["quadripoles"] = work->QuadCount;
    state.counters["hazards_before"] = CountPolarisationHazards(*survey, window);
    state.counters["hazards_after"] = CountPolarisationHazards(*work, window);
}

} // namespace

BENCHMARK_CAPTURE(OrderDesignedLineBench, Window15, 4.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OrderDesignedLineBench, ManyHazardsWindow30, 2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OrderAgainstPolarisationBench, LongLine64, LongLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OrderAgainstPolarisationBench, DenseGrid45x44, DenseSurvey)->Unit(benchmark::kMillisecond);
