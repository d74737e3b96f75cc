// The electrode grid of the desktop program on a 2000 x 2000 grid with 1999 electrodes scattered over
// it: building the grid, and reading every cell's number as the grid commit does.
#include "model/Tcable.h"
#include "ui/ElectrodeGridModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t GridSide = 2000;

// Slots are filled from 1, and slot 0 stays as constructed. The caller owns the returned cable.
std::unique_ptr<TCable> ScatteredSurvey() {
    auto cable = std::make_unique<TCable>();
    cable->XGridSize = GridSide;
    cable->YZGridSize = GridSide;
    for (int32_t e = 1; e <= LastScannedSlot; ++e) {
        // 37 and 53 share no factor with 2000, so no two electrodes get the same column or the
        // same row, and no node is taken twice. Electrode 55 lands on column 2035 % 2000 = 35 and
        // row 2915 % 2000 = 915.
        const auto column = static_cast<float>(e * 37 % GridSide);
        const auto row = static_cast<float>(e * 53 % GridSide);
        cable->Electrodes[static_cast<size_t>(e)] = TElectrode{column, row, 0.0F, e};
    }
    cable->NbNodes = LastScannedSlot;
    return cable;
}

void BM_GridBuild(benchmark::State& state) {
    const std::unique_ptr<TCable> cable = ScatteredSurvey();
    // One model serves every iteration, so each pass after the first rebuilds a grid that is
    // already filled.
    TElectrodeGridModel model;
    for (auto _ : state) {
        model.Build(*cable, false);
        benchmark::DoNotOptimize(model.Cell(GridSide, GridSide));
    }
}
BENCHMARK(BM_GridBuild)->Unit(benchmark::kMillisecond);

void BM_GridReadEveryNumber(benchmark::State& state) {
    const std::unique_ptr<TCable> cable = ScatteredSurvey();
    TElectrodeGridModel model;
    model.Build(*cable, false);
    // Set before timing starts, so the reads run over a model holding a typed cell besides the
    // built ones.
    model.SetCell(1, 1, "7");
    for (auto _ : state) {
        // Counting the nonzero numbers gives the loop a result that depends on every read, so the
        // compiler cannot drop them.
        int64_t found = 0;
        for (int32_t col = 1; col < model.ColCount(); ++col) {
            for (int32_t row = 1; row < model.RowCount(); ++row) {
                found += model.CellNumber(col, row) != 0 ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_GridReadEveryNumber)->Unit(benchmark::kMillisecond);

} // namespace
