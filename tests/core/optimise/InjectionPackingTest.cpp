#include "optimise/InjectionPacking.h"
#include "SurveyFixtures.h"
#include "design/DesignedSequence.h"
#include "model/Injections.h"
#include "optimise/FewestInjections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

using TEdges = std::map<std::pair<int32_t, int32_t>, int>;

TEdges EdgesOf(const std::vector<TTrail>& walks) {
    TEdges edges;
    for (const TTrail& walk : walks) {
        for (size_t k = 1; k < walk.size(); ++k) {
            ++edges[std::minmax(walk[k - 1], walk[k])];
        }
    }
    return edges;
}

// Each dipole of the trails in exactly one walk, and no walk longer than the channels.
void ExpectSameDipoles(const std::vector<TTrail>& trails, const TPacking& packing, int32_t channels) {
    EXPECT_EQ(EdgesOf(packing.Walks), EdgesOf(trails));
    for (const TWalk& walk : packing.Walks) {
        EXPECT_LE(static_cast<int32_t>(walk.size()) - 1, channels);
    }
}

} // namespace

// Laid one after the other, 1-2-3-4 and 3-5 are cut into 1-2-3, 3-4 and 3-5; 1-2-3 and 4-3-5 need one
// injection less.
TEST(InjectionPackingTest, CutsTrailsWhereTheirPiecesJoin) {
    const std::vector<TTrail> trails{{1, 2, 3, 4}, {3, 5}};
    const TPacking packing = PackTrails(trails, 2, nullptr);
    EXPECT_EQ(packing.Walks.size(), 2U);
    ExpectSameDipoles(trails, packing, 2);
}

// A design's chains are its injections: packing each current pair's dipoles again needs no more of them.
// On the 24-electrode line with 10 channels and 57 injections, cutting the trails as they are laid needs
// more.
TEST(InjectionPackingTest, RepacksADesignIntoItsOwnInjections) {
    constexpr int32_t Budget = 57;
    auto line = MakeGridSurvey(24, 1);
    line->NbChannel = 10;
    ASSERT_TRUE(DesignSequence(*line, Budget, false).Problem.empty());
    ASSERT_EQ(CountInjections(*line), Budget);
    size_t injections = 0;
    for (const TPairGroup& group : GroupByCurrentPair(*line)) {
        const std::vector<TTrail> trails = CoverWithTrails(group.Dipoles);
        const TPacking packing = PackTrails(trails, line->NbChannel, nullptr);
        ExpectSameDipoles(trails, packing, line->NbChannel);
        injections += packing.Walks.size();
    }
    EXPECT_LE(injections, static_cast<size_t>(Budget));
    EXPECT_LE(OptimizeFewestInjections(*line, false), Budget);
}
