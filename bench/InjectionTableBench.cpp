// The injections of the generated order, the Classic pass and the fewest-injections optimiser
// beside the lower bound, for surveys from a long line to a dense grid, with 10 channels. Each
// survey is one benchmark; its counters are the table.
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "model/Injections.h"
#include "optimise/CurrentPairGroups.h"
#include "optimise/FewestInjections.h"
#include "optimise/Optimize.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// A survey as the command line gives it: electrodes on a columns x rows grid, the array, and the
// last level of each of the three spacings (0 when the spacing is not used).
struct TTableSurvey {
    const char* Options;
    int Columns;
    int Rows;
    int32_t Array;
    std::array<int, SpacingCount> LastLevels;
};

constexpr std::array<TTableSurvey, 4> Surveys{{
    {"--line 1999 --levels 1-64", 1999, 1, 2, {64, 0, 0}},
    {"--grid 45 44 --levels 1-64 --spacing2 2:1-64 --spacing3 3:1-64", 45, 44, 2, {64, 64, 64}},
    {"--line 64 --array 8 --levels 1-15", 64, 1, 8, {15, 0, 0}},
    {"--line 64 --levels 1-8 --spacing2 2:1-16 --spacing3 3:1-24", 64, 1, 2, {8, 16, 24}},
}};

std::unique_ptr<TSequence> Generated(const TTableSurvey& row) {
    auto survey = MakeGridSurvey(row.Columns, row.Rows);
    survey->ArrayType = row.Array;
    for (size_t k = 0; k < SpacingCount; ++k) {
        survey->Spacings[k].Factor = static_cast<float>(k + 1);
        SetFirstLevels(survey->Spacings[k], 0);
        if (row.LastLevels[k] > 0) {
            SelectLevelRange(survey->Spacings[k], 1, row.LastLevels[k]);
        }
    }
    GenerateQuadripoles(*survey, false);
    return survey;
}

void BM_InjectionTable(benchmark::State& state) {
    const TTableSurvey& row = Surveys.at(static_cast<size_t>(state.range(0)));
    const auto generated = Generated(row);
    auto work = std::make_unique<TSequence>(*generated);
    const int32_t classic = OptimizeSequence(*work, false);
    int32_t fewest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *work = *generated;
        state.ResumeTiming();
        fewest = OptimizeFewestInjections(*work, false);
    }
    const int32_t bound = InjectionsLowerBound(*generated);
    state.SetLabel(row.Options);
    state.counters["quads"] = generated->QuadCount;
    state.counters["generated"] = CountInjections(*generated);
    state.counters["classic"] = classic;
    state.counters["fewest"] = fewest;
    state.counters["fewest_quads"] = work->QuadCount;
    state.counters["lower_bound"] = bound;
    state.counters["fewest/bound"] = static_cast<double>(fewest) / bound;
}

} // namespace

BENCHMARK(BM_InjectionTable)
    ->DenseRange(0, static_cast<int>(Surveys.size()) - 1)
    ->Unit(benchmark::kMillisecond);
