// The noise model and the K limit of a design, and the polarisation hazards it weighs.
#include "design/SignalModel.h"
#include "SurveyFixtures.h"
#include "design/Configurations.h"
#include "design/DesignHazards.h"
#include "design/DesignedSequence.h"
#include "design/LineGeometry.h"
#include "design/ResolutionMeasure.h"
#include "optimise/Polarisation.h"

#include <gtest/gtest.h>

#include <cmath>

// sigma / |V| = p / 100 + floor / (I rho / |K|): 100 mA into 100 ohm.m gives 10 V.m.
TEST(SignalModelTest, RelativeErrorAddsTheFloorOverTheVoltage) {
    struct TCase {
        TNoiseModel Noise;
        double K;
        double Error;
    };
    const TCase cases[]{
        {{}, 1000.0, 0.02 + 0.01},
        {{}, -1000.0, 0.02 + 0.01},
        {{}, 10.0, 0.02 + 0.0001},
        {{5.0, 0.0, 100.0, 100.0}, 8000.0, 0.05},
        {{0.0, 1.0, 1000.0, 10.0}, 50.0, 0.005},
    };
    for (const TCase& c : cases) {
        EXPECT_NEAR(RelativeError(c.Noise, c.K), c.Error, 1e-12) << c.K;
    }
    const TLineMeasurement wenner{0, 3, 1, 2};
    const double k = LineGeometricFactor(wenner);
    EXPECT_DOUBLE_EQ(RowWeight({}, k), 1.0);
    // The Wenner K is 2 pi a: 2 pi m on a 1 m spacing, 4 pi m on a 2 m spacing.
    const TSignalModel noisy{2.0, TNoiseModel{0.0, 0.1, 100.0, 100.0}, std::nullopt};
    EXPECT_NEAR(RowWeight(noisy, k), 1.0 / (1e-4 * 4.0 * M_PI / 10.0), 1e-6);
}

// On the 24-electrode line the configurations within 1000 m resolve 0.857 of what all of them resolve;
// against their own set, all of them resolve everything.
TEST(SignalModelTest, KLimitSetsTheReference) {
    const TLineGeometry line(24);
    const std::vector<TLineMeasurement> all = ComprehensiveSet(24);
    const TSignalModel limited{1.0, std::nullopt, 1000.0};
    const std::vector<TLineMeasurement> within = WithinKLimit(all, limited, line);
    EXPECT_LT(within.size(), all.size());
    for (const TLineMeasurement& m : within) {
        ASSERT_LE(std::abs(LineGeometricFactor(m)), 1000.0);
    }
    EXPECT_NEAR(MeasureResolution(line, within).Armr, 0.857, 0.0005);
    EXPECT_NEAR(MeasureResolution(line, within, limited).Armr, 1.0, 1e-6);
    // The limit is in metres: on a 2 m spacing every K doubles, so fewer configurations stay.
    EXPECT_LT(WithinKLimit(all, {2.0, std::nullopt, 1000.0}, line).size(), within.size());
}

// The designer's count of hazards is the one the plan reports for the table it writes.
TEST(SignalModelTest, DesignHazardsAgreeWithThePlansCount) {
    auto survey = MakeGridSurvey(16, 1);
    survey->NbChannel = 6;
    const TDesignOutcome outcome = DesignSequence(*survey, 12, false);
    ASSERT_TRUE(outcome.Problem.empty()) << outcome.Problem;
    std::vector<const TDesignedInjection*> order;
    for (const TDesignedInjection& injection : outcome.Design.Injections) {
        order.push_back(&injection);
    }
    for (const int window : {0, 1, 3, 8}) {
        EXPECT_EQ(TDesignHazards(16, window).Count(order), CountPolarisationHazards(*survey, window))
            << "window " << window;
    }
}

// Weighing hazards while choosing leaves fewer of them, at a small cost in resolution.
TEST(SignalModelTest, DesignWeighingPolarisationLeavesFewerHazards) {
    constexpr int32_t Window = 8;
    TDesignOptions avoiding;
    avoiding.AvoidPolarisation = true;
    auto plain = MakeGridSurvey(16, 1);
    plain->NbChannel = 6;
    auto weighed = MakeGridSurvey(16, 1);
    weighed->NbChannel = 6;
    const TDesignOutcome first = DesignSequence(*plain, 20, false, nullptr, {}, Window);
    const TDesignOutcome second = DesignSequence(*weighed, 20, false, nullptr, avoiding, Window);
    OrderAgainstPolarisation(*plain, Window);
    OrderAgainstPolarisation(*weighed, Window);
    EXPECT_LT(CountPolarisationHazards(*weighed, Window), CountPolarisationHazards(*plain, Window) / 2);
    EXPECT_GT(second.Design.Armr, 0.8 * first.Design.Armr);
}
