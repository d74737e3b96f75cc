/*
 * Checks the texts that GridProblem and CrowdedNodesProblem return for a cable's grid: empty for
 * an accepted grid, otherwise a sentence naming the axis and the value. A table varies spacing and
 * node count on the X axis alone; separate tests cover the second axis, crowding and the
 * electrodes named when there are too many nodes. Each test starts from a new TCable, so fields it
 * leaves alone count with their defaults.
 */
#include "model/GridCheck.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

struct TGridCase {
    const char* Name;
    float Spacing;
    int32_t Size;
    // The start of the problem on the X axis, empty for a sound grid.
    const char* Problem;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TGridCase; failures then print the name instead of raw bytes.
void PrintTo(const TGridCase& c, std::ostream* out) {
    *out << c.Name;
}

class GridCheckTest : public ::testing::TestWithParam<TGridCase> {};

} // namespace

TEST_P(GridCheckTest, AcceptsOnlyFiniteSpacingsAndBoundedSizes) {
    const TGridCase& c = GetParam();
    auto cable = std::make_unique<TCable>();
    cable->XGridSpacing = c.Spacing;
    cable->XGridSize = c.Size;
    // With an empty Problem the prefix comparison holds for any text, since substr(0, 0) is empty;
    // only the second check proves that a sound grid is accepted.
    EXPECT_EQ(GridProblem(*cable, false).substr(0, std::string(c.Problem).size()), c.Problem);
    EXPECT_EQ(GridProblem(*cable, false).empty(), std::string(c.Problem).empty());
}

// The smallest normal float passes on one node and fails on two: the 0.01 m minimum matters only
// between neighbours. Tests are named by index because GoogleTest allows no spaces in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCheckTest,
    ::testing::Values(
        TGridCase{"unit line", 1.0F, 10, ""}, TGridCase{"largest", 0.5F, MaxGridNodes, ""},
        TGridCase{"single node without spacing", 0.0F, 1, ""},
        TGridCase{"tiny but normal on one node", std::numeric_limits<float>::min(), 1, ""},
        TGridCase{"a hundredth apart", 0.01F, 2, ""},
        TGridCase{"tiny but normal", std::numeric_limits<float>::min(), 2,
                  "the X grid spacing 1.17549e-38 is under 0.01 m"},
        TGridCase{"a millimetre apart", 0.001F, 10,
                  "the X grid spacing 0.001 is under 0.01 m: sequence files write coordinates to 0.01 m, so "
                  "its nodes could not be told apart"},
        TGridCase{"too many nodes", 1.0F, MaxGridNodes + 1, "the X grid has 2001 nodes, more than 2000"},
        TGridCase{"no node", 1.0F, 0, "the X grid has 0 nodes: give 1 to 2000"},
        TGridCase{"zero spacing on a line", 0.0F, 2,
                  "the X grid spacing 0 is accepted only on an axis of one node, not 2"},
        TGridCase{"negative zero", -0.0F, 1, "the X grid spacing -0 is not accepted"},
        TGridCase{"negative", -1.0F, 1, "the X grid spacing -1 is not accepted"},
        TGridCase{"infinite", std::numeric_limits<float>::infinity(), 1, "the X grid spacing inf is not"},
        TGridCase{"not a number", std::numeric_limits<float>::quiet_NaN(), 1,
                  "the X grid spacing nan is not"},
        TGridCase{"denormal", std::numeric_limits<float>::denorm_min(), 3,
                  "the X grid spacing 1.4013e-45 is not"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(GridCheckTest, NamesTheSecondAxisAfterTheSurvey) {
    auto cable = std::make_unique<TCable>();
    cable->YZGridSpacing = 0.0F;
    cable->YZGridSize = 3;
    EXPECT_EQ(GridProblem(*cable, false),
              "the Y grid spacing 0 is accepted only on an axis of one node, not 3");
    EXPECT_EQ(GridProblem(*cable, true),
              "the Z grid spacing 0 is accepted only on an axis of one node, not 3");
}

TEST(GridCheckTest, CrowdedNodesOnEitherAxis) {
    auto cable = std::make_unique<TCable>();
    cable->XGridSize = 2;
    cable->YZGridSize = 2;
    EXPECT_EQ(CrowdedNodesProblem(*cable, false), "");
    // A negative spacing does not count as crowding; the table above has GridProblem reject one.
    cable->XGridSpacing = -0.5F;
    EXPECT_EQ(CrowdedNodesProblem(*cable, false), "");
    cable->YZGridSpacing = 0.0F;
    EXPECT_EQ(CrowdedNodesProblem(*cable, true).substr(0, 31), "the Z grid spacing 0 is under 0");
    cable->YZGridSize = 1;
    EXPECT_EQ(CrowdedNodesProblem(*cable, true), "");
}

TEST(GridCheckTest, TooManyNodesNameTheElectrodesOfTheSpacing) {
    auto cable = std::make_unique<TCable>();
    // The closest pair is 3 and 3.005, 0.00500011 apart as floats, and 0.5025 is about 100.5 such
    // steps, so electrode 5 falls between two nodes. XGridSpacing keeps its default: the step in
    // the message comes from the electrodes.
    const float xs[] = {5.0F, 0.0F, 3.0F, 3.005F, 0.5025F};
    for (int32_t e = 1; e <= 5; ++e) {
        cable->Electrodes[e] = {xs[e - 1], 0.0F, 0.0F, e};
    }
    cable->NbNodes = 5;
    cable->XGridSize = 5000;
    EXPECT_EQ(GridProblem(*cable, false),
              "the X grid has 5000 nodes, more than 2000: electrodes 3 and 4 stand "
              "0.00500011 apart, and electrode 5 lies between the nodes of that step");
}
