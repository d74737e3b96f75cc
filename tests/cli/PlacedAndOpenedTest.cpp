// Every array gives the same quadripoles on electrodes placed by the tool, on the same electrodes with
// the across-line spacing a typed grid has, and on the electrodes of the saved file opened again.
#include "TempFolder.h"
#include "cli/CliRun.h"
#include "cli/OptionValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TArguments = std::vector<std::string>;

struct TPlacement {
    const char* Name;
    TArguments Arguments;
    // The spacing option of the axis along which the placement has a single node.
    const char* AcrossSpacing;
};

// The quadripole section of the file the run writes, or the run's error output.
std::string QuadripolesOfRun(TArguments arguments, const std::string& output) {
    arguments.insert(arguments.end(), {"--levels", "1-6", "--no-optimise", "--output", output});
    std::ostringstream out;
    std::ostringstream err;
    if (RunCli(arguments, out, err) != 0) {
        return err.str();
    }
    const std::string file = ReadBytes(output);
    return file.substr(file.find("#\tA"));
}

void ExpectSameQuadripolesPlacedTypedAndOpened(bool borehole, const TPlacement& placement) {
    const TTempFolder folder;
    const std::string saved = folder.File("placed.txt");
    for (int32_t array = 0; array < ArrayCount(borehole); ++array) {
        SCOPED_TRACE(std::string(placement.Name) + ", " + ArrayName(borehole, array));
        TArguments common{"--array", std::to_string(array)};
        if (borehole) {
            common.emplace_back("--borehole");
        }
        TArguments placed = placement.Arguments;
        placed.insert(placed.end(), common.begin(), common.end());
        const std::string quadripoles = QuadripolesOfRun(placed, saved);
        ASSERT_EQ(quadripoles.rfind("#\tA", 0), 0U) << quadripoles;

        TArguments typed = placed;
        if (placement.AcrossSpacing != nullptr) {
            typed.insert(typed.end(), {placement.AcrossSpacing, "1"});
        }
        EXPECT_EQ(QuadripolesOfRun(typed, folder.File("typed.txt")), quadripoles);

        TArguments opened{"--electrodes", saved};
        opened.insert(opened.end(), common.begin(), common.end());
        EXPECT_EQ(QuadripolesOfRun(opened, folder.File("opened.txt")), quadripoles);
    }
}

const std::vector<TPlacement> Placements{
    {"line along X", {"--grid", "12", "1"}, "--yz-spacing"},
    {"line along Y or Z", {"--grid", "1", "12"}, "--x-spacing"},
    {"grid", {"--grid", "4", "5"}, nullptr},
};

} // namespace

TEST(PlacedAndOpenedTest, SurfaceArraysGiveTheSameQuadripoles) {
    for (const TPlacement& placement : Placements) {
        ExpectSameQuadripolesPlacedTypedAndOpened(false, placement);
    }
}

TEST(PlacedAndOpenedTest, BoreholeArraysGiveTheSameQuadripoles) {
    for (const TPlacement& placement : Placements) {
        ExpectSameQuadripolesPlacedTypedAndOpened(true, placement);
    }
}

TEST(PlacedAndOpenedTest, CompletePolePoleWritesEachInLinePairOnce) {
    const TTempFolder folder;
    const std::string line = QuadripolesOfRun({"--line", "24", "--array", "0"}, folder.File("line.txt"));
    // 24 - n pairs at each level n from 1 to 6, and the header line.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1 + 23 + 22 + 21 + 20 + 19 + 18);
}
