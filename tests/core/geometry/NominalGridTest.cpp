#include "geometry/NominalGrid.h"
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "geometry/SurveyedLayout.h"
#include "optimise/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Electrodes numbered row by row on an nx by ny grid, turned by `degrees` anticlockwise, moved far
// from the origin and scattered by a normal error of `scatter` metres in each horizontal axis and
// in elevation.
std::vector<TSurveyedPosition> Scattered(int nx, int ny, double dx, double dy, double degrees, double scatter,
                                         unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> error(0.0, scatter);
    const double c = std::cos(degrees * Pi / 180.0);
    const double s = std::sin(degrees * Pi / 180.0);
    std::vector<TSurveyedPosition> positions;
    for (int row = 0; row < ny; ++row) {
        for (int column = 0; column < nx; ++column) {
            const double x = column * dx;
            const double y = row * dy;
            positions.push_back({row * nx + column + 1, 350.0 + c * x - s * y + error(random),
                                 -120.0 + s * x + c * y + error(random),
                                 12.0 + 0.1 * column + error(random)});
        }
    }
    return positions;
}

// The half-space geometric factor from the positions in double precision.
double ExpectedK(const std::vector<TSurveyedPosition>& p, const TQuadripole& q) {
    const auto inverse = [&p](int a, int b) {
        const TSurveyedPosition& e = p[static_cast<size_t>(a - 1)];
        const TSurveyedPosition& f = p[static_cast<size_t>(b - 1)];
        return 1.0 /
               std::sqrt((e.X - f.X) * (e.X - f.X) + (e.Y - f.Y) * (e.Y - f.Y) + (e.Z - f.Z) * (e.Z - f.Z));
    };
    return 2.0 * Pi / (inverse(q.A, q.M) - inverse(q.A, q.N) - inverse(q.B, q.M) + inverse(q.B, q.N));
}

std::unique_ptr<TSequence> DipoleDipole(std::unique_ptr<TSequence> survey) {
    survey->ArrayType = 2;
    SelectLevelRange(survey->Spacings[0], 1, 6);
    survey->Spacings[1].Factor = 2.0F;
    SelectLevelRange(survey->Spacings[1], 1, 3);
    GenerateQuadripoles(*survey, false);
    return survey;
}

struct TLayoutCase {
    int Columns;
    int Rows;
    double Degrees;
    double Scatter;
};

std::string Name(const TLayoutCase& c) {
    return std::to_string(c.Columns) + "x" + std::to_string(c.Rows) + " at " + std::to_string(c.Degrees) +
           " degrees, " + std::to_string(c.Scatter) + " m scatter";
}

} // namespace

// Scattered lines at any bearing and a turned grid give the quadripoles of the exact layout, and
// their geometric factors come from the surveyed positions.
TEST(NominalGrid, ScatteredLayoutsPlanAsTheExactOnes) {
    std::vector<TLayoutCase> cases;
    for (const double degrees : {0.0, 30.0, 137.0}) {
        for (const double scatter : {0.01, 0.02, 0.05}) {
            cases.push_back({48, 1, degrees, scatter});
            cases.push_back({12, 10, degrees, scatter});
        }
    }
    unsigned seed = 1;
    for (const TLayoutCase& c : cases) {
        SCOPED_TRACE(Name(c));
        const auto positions = Scattered(c.Columns, c.Rows, 2.5, 2.0, c.Degrees, c.Scatter, seed++);
        const TGridFit fit = FitNominalGrid(positions);
        ASSERT_TRUE(fit.Grid) << fit.Problem;
        EXPECT_EQ(fit.Grid->Shape, c.Rows == 1 ? TLayoutShape::StraightLine : TLayoutShape::Grid);
        EXPECT_TRUE(fit.Grid->LeftOut.empty());
        EXPECT_EQ(fit.Grid->XSize, c.Columns);
        EXPECT_EQ(fit.Grid->YSize, c.Rows);
        EXPECT_NEAR(fit.Grid->XSpacing, 2.5, 0.01);
        EXPECT_NEAR(fit.Grid->Bearing, std::fmod(450.0 - c.Degrees, 360.0), 0.5);

        auto fitted = std::make_unique<TSequence>();
        StoreNominalGrid(*fitted, *fit.Grid);
        fitted = DipoleDipole(std::move(fitted));
        const auto exact = DipoleDipole(MakeGridSurvey(c.Columns, c.Rows, 2.5F, 2.0F));
        ASSERT_GT(exact->QuadCount, 0);
        ASSERT_EQ(Sequence(*fitted), Sequence(*exact));

        const auto surveyed =
            SurveyedDocument(*fitted, MakeSurveyedLayout(positions, *fit.Grid), TSiteView::Surveyed);
        for (int k = 0; k < surveyed->QuadCount; k += 17) {
            const double expected = ExpectedK(positions, surveyed->Quadripoles[static_cast<size_t>(k)]);
            EXPECT_NEAR(GeometricFactor(*surveyed, k), expected, 1e-4 * std::fabs(expected));
        }
    }
}

// An electrode too far from its node, and a second one on a node, are left out with their distance
// and the electrode kept there; the numbers still run along the line when they run backwards.
TEST(NominalGrid, LeavesOutElectrodesOffTheirNode) {
    auto positions = Scattered(24, 1, 2.0, 0.0, 0.0, 0.0, 1);
    for (TSurveyedPosition& p : positions) {
        p.Number = 25 - p.Number;
    }
    positions[5].Y += 0.7;
    positions[9].X = positions[10].X + 0.1;
    const TGridFit fit = FitNominalGrid(positions, 0.25);
    ASSERT_TRUE(fit.Grid) << fit.Problem;
    const TNominalGrid& grid = *fit.Grid;
    EXPECT_NEAR(grid.Bearing, 270.0, 1e-6);
    ASSERT_EQ(grid.LeftOut.size(), 2U);
    EXPECT_EQ(grid.LeftOut[0].Number, 15);
    EXPECT_NEAR(grid.LeftOut[0].Distance, 0.1, 0.01);
    EXPECT_EQ(grid.LeftOut[0].SharedWith, 14);
    EXPECT_EQ(grid.LeftOut[1].Number, 19);
    EXPECT_NEAR(grid.LeftOut[1].Distance, 0.7, 0.01);
    ASSERT_EQ(grid.Kept.size(), 22U);
    EXPECT_EQ(grid.Kept.front().Number, 1);
    EXPECT_EQ(grid.Kept.front().Column, 0);
    EXPECT_EQ(grid.Kept.back().Column, 23);

    const TGridFit lenient = FitNominalGrid(positions, 0.4);
    ASSERT_TRUE(lenient.Grid);
    ASSERT_EQ(lenient.Grid->LeftOut.size(), 1U);
    EXPECT_EQ(lenient.Grid->LeftOut[0].Number, 15);
}

// A line bent along an arc of 200 m radius is a curved line, measured along the arc: the profile
// distances of the layout follow the electrodes, and each stands on its node.
TEST(NominalGrid, FollowsAGentlyCurvedLine) {
    std::vector<TSurveyedPosition> positions;
    const double radius = 200.0;
    for (int k = 0; k < 40; ++k) {
        const double angle = k * 2.0 / radius;
        positions.push_back({k + 1, radius * std::sin(angle), radius * (1.0 - std::cos(angle)), 0.5 * k});
    }
    const TGridFit fit = FitNominalGrid(positions);
    ASSERT_TRUE(fit.Grid) << fit.Problem;
    EXPECT_EQ(fit.Grid->Shape, TLayoutShape::CurvedLine);
    EXPECT_TRUE(fit.Grid->LeftOut.empty());
    EXPECT_EQ(fit.Grid->XSize, 40);
    EXPECT_NEAR(fit.Grid->XSpacing, 2.0, 0.01);
    const TSurveyedLayout layout = MakeSurveyedLayout(positions, *fit.Grid);
    EXPECT_TRUE(layout.Line);
    EXPECT_TRUE(layout.HasElevation);
    ASSERT_TRUE(layout.Sites[40]);
    EXPECT_NEAR(layout.Sites[40]->Profile, 78.0, 0.01);
}

TEST(NominalGrid, RefusesPositionsWithoutAGrid) {
    EXPECT_EQ(FitNominalGrid({{1, 5.0, 5.0, 0.0}}).Problem, "a grid needs at least two electrodes");
    EXPECT_EQ(FitNominalGrid({{1, 5.0, 5.0, 0.0}, {2, 5.0, 5.0, 0.0}}).Problem,
              "the electrodes stand at one point");
    EXPECT_FALSE(FitNominalGrid({{1, 0.0, 0.0, 0.0}, {2, 0.01, 0.0, 0.0}, {3, 5000.0, 0.0, 0.0}}).Grid);
}
