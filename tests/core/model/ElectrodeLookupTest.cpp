/*
 * Checks the search for an electrode by coordinates, on the surface (X and Y) and in boreholes (X
 * and Z). One table of queries runs through both lookups with the same expected numbers, and 0
 * means that no electrode was found. Two further tests cover a sequence without nodes and the
 * choice of vertical or horizontal coordinate.
 */
#include "SurveyFixtures.h"

#include <gtest/gtest.h>

namespace {

struct TLookupCase {
    // Used only in failure messages: GoogleTest does not accept spaces or points in test names, so
    // the instances are named by index.
    const char* Name;
    float X;
    float Second;
    int Expected;
};

class ElectrodeLookupTest : public ::testing::TestWithParam<TLookupCase> {};

} // namespace

// Electrode 3 stands at (1, 2); electrode 7 stands 0.0005 from it; electrode 1999 at (50, 50),
// electrode 2000 at (60, 60).
TEST_P(ElectrodeLookupTest, AnswersTheLowestElectrodeInsideTheInclusiveBox) {
    for (const bool borehole : {false, true}) {
        auto sequence = std::make_unique<TSequence>();
        // Electrode 7 is placed before 3, so a query that reaches both shows that the lower number
        // wins, not the order of placing. At X = 1.0014 electrode 3 is 0.0014 away and out of
        // reach, while 7 is 0.0009 away and matches.
        PlaceElectrode(*sequence, 7, 1.0005F, 2.0F, borehole);
        PlaceElectrode(*sequence, 3, 1.0F, 2.0F, borehole);
        PlaceElectrode(*sequence, 1999, 50.0F, 50.0F, borehole);
        PlaceElectrode(*sequence, 2000, 60.0F, 60.0F, borehole);
        const TLookupCase& c = GetParam();
        const int found =
            borehole ? sequence->FindElectrodeXZ(c.X, c.Second) : sequence->FindElectrodeXY(c.X, c.Second);
        EXPECT_EQ(found, c.Expected) << c.Name << (borehole ? " (borehole)" : " (surface)");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElectrodeLookupTest,
    // The 0.001 cases are chosen so that the float query lies at 0.001 or a hair less from the electrode.
    ::testing::Values(TLookupCase{"exact position, two candidates", 1.0F, 2.0F, 3},
                      TLookupCase{"0.001 below in X matches", 0.999F, 2.0F, 3},
                      TLookupCase{"0.001 above in the second axis matches", 1.0F, 2.001F, 3},
                      TLookupCase{"only the higher number in reach", 1.0014F, 2.0F, 7},
                      TLookupCase{"0.0011 away in X", 0.9989F, 2.0F, 0},
                      TLookupCase{"0.0011 away in the second axis", 1.0F, 2.0011F, 0},
                      TLookupCase{"slot 1999 is scanned", 50.0F, 50.0F, 1999},
                      TLookupCase{"slot 2000 is not", 60.0F, 60.0F, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ElectrodeLookupTest, NoNodesMeansNoElectrode) {
    auto sequence = MakeGridSurvey(3, 3);
    EXPECT_EQ(sequence->FindElectrodeXY(1.0F, 1.0F), 5);
    // The electrodes keep their coordinates; the node count alone makes the same query answer 0.
    sequence->NbNodes = 0;
    EXPECT_EQ(sequence->FindElectrodeXY(1.0F, 1.0F), 0);
}

TEST(ElectrodeLookupTest, SurfaceAndBoreholeLookupsReadTheirOwnCoordinate) {
    auto sequence = std::make_unique<TSequence>();
    PlaceElectrode(*sequence, 1, 0.0F, 5.0F, false);
    // Y = 5 and Z = 9 now differ, so a lookup reading the wrong axis would give itself away.
    sequence->Electrodes[1].Z = 9.0F;
    EXPECT_EQ(sequence->FindElectrodeXY(0.0F, 5.0F), 1);
    EXPECT_EQ(sequence->FindElectrodeXZ(0.0F, 5.0F), 0);
    EXPECT_EQ(sequence->FindElectrodeXZ(0.0F, 9.0F), 1);
}
