// The pole-pole arrays on full grids against their geometry written with grid indexes, up to the
// table's capacity.
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "model/Injections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using Q = TQuadripole;

namespace {

// The quadripoles (0, B, 0, N) of a full nx by ny grid, numbered row by row, with one spacing
// whose levels are `levels`: N is offset from B by (columns, rows) for each pair that
// `offsets(add)` passes to add.
template <typename Offsets> std::vector<Q> PolePoleModel(int nx, int ny, Offsets offsets) {
    std::vector<Q> model;
    for (int row = 0; row < ny; ++row) {
        for (int column = 0; column < nx; ++column) {
            const int b = row * nx + column + 1;
            offsets([&](int columns, int rows) {
                if (column + columns < nx && row + rows < ny) {
                    model.push_back(Q{0, b, 0, b + rows * nx + columns});
                }
            });
        }
    }
    return model;
}

// Along the row, the column and the diagonal, each pass only when the grid extends that way.
std::vector<Q> CrossDiagonalModel(int nx, int ny, const std::vector<int>& levels) {
    return PolePoleModel(nx, ny, [&](auto add) {
        for (int pass = 0; pass < 3; ++pass) {
            if ((pass != 1 && nx == 1) || (pass != 0 && ny == 1)) {
                continue;
            }
            for (const int n : levels) {
                add(pass == 1 ? 0 : n, pass == 0 ? 0 : n);
            }
        }
    });
}

// Same column and same row only with level 1, then every pair of offsets.
std::vector<Q> CompleteModel(int nx, int ny, const std::vector<int>& levels) {
    const bool levelOne = std::find(levels.begin(), levels.end(), 1) != levels.end();
    return PolePoleModel(nx, ny, [&](auto add) {
        for (const int q : levels) {
            if (levelOne) {
                add(0, q);
            }
        }
        for (const int p : levels) {
            if (levelOne) {
                add(p, 0);
            }
        }
        for (const int p : levels) {
            for (const int q : levels) {
                add(p, q);
            }
        }
    });
}

struct TModelCase {
    std::string Name;
    int ArrayType;
    int Nx;
    int Ny;
    std::vector<int> Levels;
};

class PolePoleModelTest : public testing::TestWithParam<TModelCase> {};

TEST_P(PolePoleModelTest, WritesTheGeometryUpToTheCapacity) {
    const TModelCase& c = GetParam();
    auto survey = MakeGridSurvey(c.Nx, c.Ny);
    SelectLevels(survey->Spacings[0], {});
    for (const int level : c.Levels) {
        survey->Spacings[0].Level[static_cast<size_t>(level - 1)] = 1;
    }
    survey->ArrayType = c.ArrayType;
    const int injections = GenerateQuadripoles(*survey, false);

    std::vector<Q> model = (c.ArrayType == 0 ? CompleteModel : CrossDiagonalModel)(c.Nx, c.Ny, c.Levels);
    model.resize(std::min(model.size(), size_t{MaxQuadripoles}));
    EXPECT_EQ(Sequence(*survey), model);
    EXPECT_EQ(injections, CountInjections(*survey));
}

std::vector<int> LevelsUpTo(int last) {
    std::vector<int> levels(static_cast<size_t>(last));
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

// 45 x 44 electrodes with every level: both arrays fill the table.
INSTANTIATE_TEST_SUITE_P(PolePole, PolePoleModelTest,
                         testing::Values(TModelCase{"CompleteSmallGrid", 0, 7, 5, {1, 3, 4}},
                                         TModelCase{"CompleteWithoutLevelOne", 0, 7, 5, {2, 4}},
                                         TModelCase{"CompleteColumn", 0, 1, 9, {1, 2, 5}},
                                         TModelCase{"CompleteFillsTheTable", 0, 45, 44, LevelsUpTo(64)},
                                         TModelCase{"CrossDiagonalSmallGrid", 1, 7, 5, {2, 3, 6}},
                                         TModelCase{"CrossDiagonalColumn", 1, 1, 9, {1, 2, 5}},
                                         TModelCase{"CrossDiagonalFillsTheTable", 1, 45, 44, LevelsUpTo(64)}),
                         [](const testing::TestParamInfo<TModelCase>& info) { return info.param.Name; });

} // namespace
