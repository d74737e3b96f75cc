/*
 * Holds TElectrodeIndex to the answers of TScanLocator, which serves as the reference. Both are
 * built from the same table and borehole flag, then asked for the electrode at the same two
 * coordinates. One test uses random tables with many queries close to the lookup tolerance, the
 * other a few extreme values chosen by hand. Only agreement is checked, so a mistake shared by
 * both would pass.
 */
#include "SurveyFixtures.h"
#include "generate/ElectrodeLocator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Asks the index and the scan the same question and expects the same answer.
void ExpectSameAnswer(const TCable& cable, bool borehole, float x, float second) {
    const TScanLocator scan(cable, borehole);
    const TElectrodeIndex index(cable, borehole);
    // In a helper a failed ASSERT only leaves the helper, so the calling test goes on with its
    // next query. The coordinates in the message tell which one failed.
    ASSERT_EQ(index.Find(x, second), scan.Find(x, second)) << "at (" << x << ", " << second << ")";
}

} // namespace

TEST(ElectrodeIndexTest, AnswersAsTheScanOnRandomTables) {
    // A fixed seed makes a failing table come back on the next run.
    std::mt19937 random(20261215);
    for (int table = 0; table < 200; ++table) {
        auto sequence = std::make_unique<TSequence>();
        // The parity sets the kind of table and the remainder by 3 its range, so six tables in a
        // row cover every combination.
        const bool borehole = table % 2 == 1;
        // Small coordinate ranges crowd electrodes within the tolerance of each other.
        const float range = table % 3 == 0 ? 0.01F : (table % 3 == 1 ? 10.0F : 1.0e6F);
        std::uniform_real_distribution<float> coordinate(-range, range);
        std::uniform_int_distribution<int> slot(1, 2001);
        const int electrodes = std::uniform_int_distribution<int>(0, 300)(random);
        std::vector<std::pair<float, float>> placed;
        for (int i = 0; i < electrodes; ++i) {
            // Drawn in separate statements, because the order in which function arguments are
            // evaluated is not fixed and x and y could change places between compilers.
            const float x = coordinate(random);
            const float y = coordinate(random);
            PlaceElectrode(*sequence, slot(random), x, y, borehole);
            placed.emplace_back(x, y);
        }
        // Built once per table, after the last electrode is placed, and shared by its 300 queries.
        const TScanLocator scan(*sequence, borehole);
        const TElectrodeIndex index(*sequence, borehole);
        for (int query = 0; query < 300; ++query) {
            float x = coordinate(random);
            float y = coordinate(random);
            if (!placed.empty() && query % 2 == 0) {
                // Near or exactly 0.001 away from an electrode.
                const auto& [px, py] = placed[static_cast<size_t>(query) % placed.size()];
                const float offsets[] = {0.0F, 0.001F, -0.001F, 0.0009F, 0.0011F};
                // The two offsets run through all 25 combinations every 50 queries. Query 28, for
                // example, takes 0.0009 in x (28 % 5 = 3) and 0 in y (28 / 5 = 5, 5 % 5 = 0).
                x = px + offsets[query % 5];
                y = py + offsets[(query / 5) % 5];
            }
            ASSERT_EQ(index.Find(x, y), scan.Find(x, y))
                << "table " << table << " at (" << x << ", " << y << ")";
        }
    }
}

TEST(ElectrodeIndexTest, HandlesEmptyTablesAndExtremeCoordinates) {
    auto sequence = std::make_unique<TSequence>();
    PlaceElectrode(*sequence, 1, 5.0F, 5.0F);
    // An electrode stands exactly at the queried place, but the table claims to hold no nodes.
    sequence->NbNodes = 0;
    ExpectSameAnswer(*sequence, false, 5.0F, 5.0F);

    sequence = std::make_unique<TSequence>();
    const float huge = std::numeric_limits<float>::max();
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Differences between such values can overflow to infinity, and infinity minus infinity is
    // NaN, for which every ordering comparison is false. The index has to come to the same answer
    // as the scan there too.
    PlaceElectrode(*sequence, 4, huge, -huge);
    PlaceElectrode(*sequence, 5, infinity, 0.0F);
    PlaceElectrode(*sequence, 6, nan, 0.0F);
    // An ordinary electrode in a high slot, to see that the extreme ones do not hide it.
    PlaceElectrode(*sequence, 2000, 1.0F, 1.0F);
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{huge, -huge},
                                                                   {infinity, 0.0F},
                                                                   {-infinity, 0.0F},
                                                                   {nan, 0.0F},
                                                                   {1.0F, 1.0F},
                                                                   {3.0e38F, -3.0e38F}}) {
        ExpectSameAnswer(*sequence, false, x, y);
    }
}
