// The hashed duplicate test must give the optimiser exactly the answers of the reference scan.
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "optimise/Optimize.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <random>
#include <string>

namespace {

int Uniform(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// A survey with an electrode on most nodes of a random grid and random spacings, levels and channels.
std::unique_ptr<TSequence> RandomSurvey(std::mt19937& rng, bool borehole) {
    auto survey = MakeGridSurvey(Uniform(rng, 1, 14), Uniform(rng, 1, 14), 1.0F, 1.0F, borehole);
    const int nodes = survey->XGridSize * survey->YZGridSize;
    for (int gaps = Uniform(rng, 0, 3); gaps > 0; --gaps) {
        survey->Electrodes[static_cast<size_t>(Uniform(rng, 1, nodes))].Number = 0;
    }
    for (size_t k = 0; k < SpacingCount; ++k) {
        TSpacing& spacing = survey->Spacings[k];
        spacing.Factor = k == 0 ? 1.0F : static_cast<float>(Uniform(rng, 1, 4));
        for (int level = 0; level < 12; ++level) {
            spacing.Level[static_cast<size_t>(level)] = Uniform(rng, 0, 3) == 0 ? 1 : 0;
        }
    }
    survey->NbChannel = Uniform(rng, 1, 10);
    return survey;
}

// An electrode number from 0 to largest, now and then an extreme value.
int32_t RandomElectrode(std::mt19937& rng, int largest) {
    constexpr std::array<int32_t, 3> extremes{-1, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()};
    return Uniform(rng, 0, 50) == 0 ? extremes[static_cast<size_t>(Uniform(rng, 0, 2))]
                                    : Uniform(rng, 0, largest);
}

// Runs of one current pair, as generators write them. From a small pool of numbers, chains,
// duplicates, remote electrodes and degenerate entries are frequent.
void FillRandomTable(TSequence& sequence, std::mt19937& rng, int size, int largest) {
    sequence.QuadCount = 0;
    while (sequence.QuadCount < size) {
        const int32_t a = RandomElectrode(rng, largest);
        const int32_t b = RandomElectrode(rng, largest);
        for (int run = Uniform(rng, 1, 8); run > 0 && sequence.QuadCount < size; --run) {
            sequence.Quadripoles[static_cast<size_t>(sequence.QuadCount++)] = {
                a, b, RandomElectrode(rng, largest), RandomElectrode(rng, largest)};
        }
    }
    sequence.NbChannel = Uniform(rng, 1, 10);
}

// Optimises copies of Input with both duplicate tests; the documents are reused from run to run.
class DuplicateTestEquivalence : public ::testing::TestWithParam<bool> {
  protected:
    void ExpectSameResult(const TSequence& input) {
        *Hashed = input;
        *Scanned = input;
        EXPECT_EQ(OptimizeSequence(*Hashed, GetParam(), TDuplicateTest::Hashed),
                  OptimizeSequence(*Scanned, GetParam(), TDuplicateTest::Scan));
        EXPECT_EQ(Hashed->QuadCount, Scanned->QuadCount);
        EXPECT_EQ(Hashed->NbChannel, Scanned->NbChannel);
        EXPECT_EQ(Hashed->MaxChannelUsed, Scanned->MaxChannelUsed);
        EXPECT_TRUE(Hashed->Quadripoles == Scanned->Quadripoles);
    }

    std::unique_ptr<TSequence> Table = std::make_unique<TSequence>();
    std::unique_ptr<TSequence> Hashed = std::make_unique<TSequence>();
    std::unique_ptr<TSequence> Scanned = std::make_unique<TSequence>();
};

} // namespace

TEST_P(DuplicateTestEquivalence, GeneratedSequencesOfEveryArray) {
    const bool borehole = GetParam();
    std::mt19937 rng(borehole ? 17 : 4);
    const size_t arrays = borehole ? BoreholeArrays.size() : SurfaceArrays.size();
    for (int32_t array = 0; array < static_cast<int32_t>(arrays); ++array) {
        for (int run = 0; run < 25; ++run) {
            auto survey = RandomSurvey(rng, borehole);
            (borehole ? survey->BoreholeArrayType : survey->ArrayType) = array;
            GenerateQuadripoles(*survey, borehole);
            SCOPED_TRACE("array " + std::to_string(array) + ", run " + std::to_string(run));
            ExpectSameResult(*survey);
        }
    }
}

// The dense 45 x 44 dipole-dipole survey fills the table, so the capacity rule acts.
TEST_P(DuplicateTestEquivalence, FullGeneratedTable) {
    auto survey = MakeGridSurvey(45, 44);
    for (size_t k = 0; k < SpacingCount; ++k) {
        survey->Spacings[k].Factor = static_cast<float>(k + 1);
        SetFirstLevels(survey->Spacings[k], LevelCount);
    }
    GenerateQuadripoles(*survey, false);
    ASSERT_EQ(survey->QuadCount, MaxQuadripoles);
    ExpectSameResult(*survey);
}

TEST_P(DuplicateTestEquivalence, SmallRandomTables) {
    std::mt19937 rng(GetParam() ? 23 : 5);
    for (int run = 0; run < 2000; ++run) {
        FillRandomTable(*Table, rng, Uniform(rng, 0, 300), 6);
        SCOPED_TRACE("run " + std::to_string(run));
        ExpectSameResult(*Table);
    }
}

// Large tables with room for bridges before the capacity rule acts.
TEST_P(DuplicateTestEquivalence, LargeRandomTables) {
    std::mt19937 rng(GetParam() ? 31 : 8);
    for (const int size : {9000, MaxQuadripoles}) {
        FillRandomTable(*Table, rng, size, 60);
        Table->NbChannel = 10;
        SCOPED_TRACE("size " + std::to_string(size));
        ExpectSameResult(*Table);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DuplicateTestEquivalence, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Borehole" : "Surface"; });
