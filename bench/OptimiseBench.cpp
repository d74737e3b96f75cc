// The optimiser with the reference scan and the hashed duplicate test side by side, the
// fewest-injections optimiser beside it, and the whole Compute command on the dense worst case.
#include "DenseSurvey.h"
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "optimise/FewestInjections.h"
#include "optimise/Optimize.h"
#include "plan/SequencePlan.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Dipole-dipole on a 45 x 40 grid with levels 1, 3 and 5: 9525 quadripoles, none chained. The
// optimiser writes a bridge before nearly every second quadripole of a run, 15705 entries in all,
// and stays just short of the capacity rule, so NbChannel stays 10.
std::unique_ptr<TSequence> BridgingSurvey() {
    auto survey = MakeGridSurvey(45, 40);
    SelectLevels(survey->Spacings[0], {1, 3, 5});
    return survey;
}

// Optimises a fresh copy of the generated table in every iteration.
void Optimise(benchmark::State& state, std::unique_ptr<TSequence> survey, TDuplicateTest test) {
    GenerateQuadripoles(*survey, false);
    const int32_t generated = survey->QuadCount;
    auto work = std::make_unique<TSequence>(*survey);
    for (auto _ : state) {
        state.PauseTiming();
        *work = *survey;
        state.ResumeTiming();
        benchmark::DoNotOptimize(OptimizeSequence(*work, false, test));
    }
    state.counters["in"] = generated;
    state.counters["out"] = work->QuadCount;
    state.counters["NbChannel"] = work->NbChannel;
}

void BM_OptimiseFullTable(benchmark::State& state, TDuplicateTest test) {
    Optimise(state, DenseSurvey(), test);
}

void BM_OptimiseBridging(benchmark::State& state, TDuplicateTest test) {
    Optimise(state, BridgingSurvey(), test);
}

// The fewest-injections optimiser on a fresh copy of the full table of the dense survey.
void BM_FewestInjectionsFullTable(benchmark::State& state) {
    auto survey = DenseSurvey();
    GenerateQuadripoles(*survey, false);
    auto work = std::make_unique<TSequence>(*survey);
    int32_t injections = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *work = *survey;
        state.ResumeTiming();
        injections = OptimizeFewestInjections(*work, false);
    }
    state.counters["in"] = survey->QuadCount;
    state.counters["out"] = work->QuadCount;
    state.counters["injections"] = injections;
}

// One duplicate test of a quadripole that is absent from an output list of 16000 entries: the scan
// reads the whole list.
void BM_DuplicateTestOnFullList(benchmark::State& state, TDuplicateTest test) {
    auto survey = DenseSurvey();
    GenerateQuadripoles(*survey, false);
    TOutputList output(test, MaxQuadripoles);
    for (int32_t i = 0; i < survey->QuadCount; ++i) {
        output.Append(survey->Quadripoles[static_cast<size_t>(i)]);
    }
    const TQuadripole absent{1, 2, 4, 4};
    for (auto _ : state) {
        benchmark::DoNotOptimize(output.HoldsDuplicate(absent));
    }
}

// Generate, optimise and count as the Compute command does.
void BM_ComputeDenseWorstCase(benchmark::State& state) {
    auto survey = DenseSurvey();
    TSequenceStatistics figures;
    for (auto _ : state) {
        // The capacity rule leaves NbChannel at 1; the operator's count comes back each time.
        survey->NbChannel = 10;
        figures = ComputeSequence(*survey, TPlanOptions{}).Statistics;
        benchmark::DoNotOptimize(figures);
    }
    state.counters["generated"] = figures.OriginalQuadCount;
    state.counters["optimised"] = figures.OptimizedQuadCount;
}

} // namespace

BENCHMARK_CAPTURE(BM_OptimiseFullTable, Scan, TDuplicateTest::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OptimiseFullTable, Hashed, TDuplicateTest::Hashed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OptimiseBridging, Scan, TDuplicateTest::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OptimiseBridging, Hashed, TDuplicateTest::Hashed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FewestInjectionsFullTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DuplicateTestOnFullList, Scan, TDuplicateTest::Scan);
BENCHMARK_CAPTURE(BM_DuplicateTestOnFullList, Hashed, TDuplicateTest::Hashed);
BENCHMARK(BM_ComputeDenseWorstCase)->Unit(benchmark::kMillisecond);
