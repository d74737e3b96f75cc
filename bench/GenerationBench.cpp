// Literal scan and electrode index side by side on the generation worst cases.
#include "generate/Compute.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Electrodes on every node of an nx by ny grid of 1 m, numbered row by row.
std::unique_ptr<TSequence> GridSurvey(int nx, int ny) {
    auto survey = std::make_unique<TSequence>();
    survey->XGridSize = nx;
    survey->YZGridSize = ny;
    for (int row = 0; row < ny; ++row) {
        for (int column = 0; column < nx; ++column) {
            TElectrode& e = survey->Electrodes[static_cast<size_t>(row * nx + column + 1)];
            e = TElectrode{static_cast<float>(column), static_cast<float>(row), 0.0F, row * nx + column + 1};
            ++survey->NbNodes;
        }
    }
    return survey;
}

void SelectEveryLevel(TSequence& survey) {
    for (int k = 0; k < SpacingCount; ++k) {
        survey.Spacings[static_cast<size_t>(k)].Factor = static_cast<float>(k + 1);
        SetFirstLevels(survey.Spacings[static_cast<size_t>(k)], LevelCount);
    }
}

// A 45 x 44 grid of 1980 electrodes with every level of three spacings: the table fills up.
std::unique_ptr<TSequence> DenseSurvey(int arrayType) {
    auto survey = GridSurvey(45, 44);
    SelectEveryLevel(*survey);
    survey->ArrayType = arrayType;
    return survey;
}

// A 2000 x 2000 grid holding one line of 100 electrodes.
std::unique_ptr<TSequence> SparseSurvey() {
    auto survey = GridSurvey(100, 1);
    survey->XGridSize = 2000;
    survey->YZGridSize = 2000;
    SelectEveryLevel(*survey);
    return survey;
}

void Generate(benchmark::State& state, TSequence& survey, TLookupMethod method) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateQuadripoles(survey, false, method));
    }
    state.counters["quadripoles"] = survey.QuadCount;
}

void BM_DenseDipoleDipole(benchmark::State& state, TLookupMethod method) {
    auto survey = DenseSurvey(2);
    Generate(state, *survey, method);
}

// Stops at the table's capacity on the first row of nodes, after many lookups beyond the grid.
void BM_DenseCompletePolePole(benchmark::State& state, TLookupMethod method) {
    auto survey = DenseSurvey(0);
    Generate(state, *survey, method);
}

void BM_SparseDipoleDipole(benchmark::State& state, TLookupMethod method) {
    auto survey = SparseSurvey();
    Generate(state, *survey, method);
}

} // namespace

BENCHMARK_CAPTURE(BM_DenseDipoleDipole, Scan, TLookupMethod::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DenseDipoleDipole, Indexed, TLookupMethod::Indexed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DenseCompletePolePole, Scan, TLookupMethod::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DenseCompletePolePole, Indexed, TLookupMethod::Indexed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SparseDipoleDipole, Scan, TLookupMethod::Scan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SparseDipoleDipole, Indexed, TLookupMethod::Indexed)->Unit(benchmark::kMillisecond);
