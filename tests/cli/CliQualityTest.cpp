// The data-quality options: the multiple-gradient separations, reciprocals and polarisation, from the
// command line to the figures.
#include "CliRunSupport.h"
#include "cli/CliOptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Takes the arguments by value, so adding --json leaves the caller's list, such as the shared
// benchmark line, unchanged. The exit check must be a non-fatal EXPECT because an ASSERT cannot be
// used in a function that returns a value; after a failed run the parse still goes ahead and
// throws if the output is not JSON.
nlohmann::json Json(std::vector<std::string> arguments) {
    arguments.push_back("--json");
    const TRun run = RunInProcess(arguments);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    return nlohmann::json::parse(run.Out);
}

// Shared by the runs of the polarisation test, which must differ only in the option under test;
// each variant copies it before adding options.
const std::vector<std::string> BenchmarkLine{"--line",     "64",     "--levels",   "1-8",
                                             "--spacing2", "2:1-16", "--spacing3", "3:1-24"};

} // namespace

TEST(CliQualityTest, RejectedValuesNameTheOption) {
    struct TCase {
        std::vector<std::string> Arguments;
        const char* Error;
    };
    // The numbers sit at or just past the ends of the ranges: 31 above 30, 0 where the fraction
    // must be positive, 1.5 above 1. The second case has a separation that is in range, 4, and is
    // refused for its array alone.
    const std::vector<TCase> cases{
        {{"--line", "24", "--array", "multiple-gradient", "--gradient-s", "31"},
         "varanel-cli: --gradient-s: \"31\" is not accepted; give separation factors from 1 to 30 as in 4,8 "
         "or 1-6"},
        {{"--line", "24", "--gradient-s", "4"},
         "varanel-cli: --gradient-s: not accepted: only the multiple-gradient array has separation factors"},
        {{"--line", "24", "--reciprocals", "0"},
         "varanel-cli: --reciprocals: \"0\" is not accepted; give all or a fraction above 0 and at most 1, "
         "as in 0.25"},
        {{"--line", "24", "--reciprocals", "1.5"},
         "varanel-cli: --reciprocals: \"1.5\" is not accepted; give all or a fraction above 0 and at most 1, "
         "as in "
         "0.25"},
        {{"--line", "24", "--polarisation-window", "-1"},
         "varanel-cli: --polarisation-window: \"-1\" is not accepted; give a number of seconds from 0 to "
         "3600, as in "
         "60 or 2.5"},
    };
    // Calls the parser directly, so no survey is planned; the whole message is compared, not just
    // its start.
    for (const TCase& c : cases) {
        const TCliParse parse = ParseCliOptions(c.Arguments);
        EXPECT_FALSE(parse.Request.has_value());
        EXPECT_EQ(parse.Error, c.Error);
    }
}

// s = 2 and 4 with dipoles of 1 on a line of 24: 20 pairs of two, 18 pairs of four, one injection each.
TEST(CliQualityTest, MultipleGradientByNameWithSeparations) {
    const auto json =
        Json({"--line", "24", "--array", "multiple-gradient", "--gradient-s", "2,4", "--no-optimise"});
    // 40 + 72 = 112 quadripoles: a separation s spans s + 2 spacings, which leaves 24 - 4 = 20
    // places for s = 2 and 24 - 6 = 18 for s = 4.
    EXPECT_EQ(json["original"]["quadripoles"], 20 * 2 + 18 * 4);
    EXPECT_EQ(json["original"]["injections"], 20 + 18);
    // The widest injection, s = 4, reads four potential dipoles at once.
    EXPECT_EQ(json["original"]["channels_used"], 4);
}

// Every reciprocal of the 27 measurements of a line of ten, in the counts and the acquisition times.
TEST(CliQualityTest, ReciprocalCountsInTheJson) {
    const auto json =
        Json({"--line", "10", "--levels", "1-6", "--reciprocals", "all", "--injection-time", "2"});
    const auto& reciprocals = json["reciprocals"];
    // Levels 1 to 6 on ten electrodes give 7 + 6 + 5 + 4 + 3 + 2 = 27.
    EXPECT_EQ(reciprocals["requested"], 27);
    EXPECT_EQ(reciprocals["added"], 27);
    EXPECT_EQ(reciprocals["skipped_remote_current"], 0);
    EXPECT_EQ(reciprocals["left_out"], 0);
    EXPECT_EQ(json["original"]["quadripoles"], 54);
    // The split is checked against each stage's own totals, so the test holds whatever order or
    // grouping the optimiser chooses.
    for (const char* stage : {"original", "optimised"}) {
        const auto& split = reciprocals[stage];
        EXPECT_EQ(split["reciprocal_quadripoles"].get<int>() + split["normal_quadripoles"].get<int>(),
                  json[stage]["quadripoles"].get<int>());
        EXPECT_EQ(split["normal_injections"].get<int>() + split["reciprocal_injections"].get<int>(),
                  json[stage]["injections"].get<int>());
        // Two seconds per injection, from --injection-time; the products are whole numbers, so
        // exact comparison of doubles is sound.
        EXPECT_EQ(split["reciprocal_acquisition_time_s"].get<double>(),
                  2.0 * split["reciprocal_injections"].get<int>());
    }
    // With a remote current electrode no reciprocal is added, and the whole request is counted as
    // skipped.
    const auto poles =
        Json({"--line", "10", "--array", "complete pole-pole", "--levels", "1-3", "--reciprocals", "0.5"});
    EXPECT_EQ(poles["reciprocals"]["added"], 0);
    EXPECT_EQ(poles["reciprocals"]["skipped_remote_current"], poles["reciprocals"]["requested"]);
}

// Classic keeps its order and its hazards unless asked; fewest always orders against polarisation;
// a shorter window or a longer injection sees fewer hazards.
TEST(CliQualityTest, PolarisationHazardsAndTheirAvoidance) {
    const auto classic = Json(BenchmarkLine);
    std::vector<std::string> avoid = BenchmarkLine;
    avoid.push_back("--avoid-polarisation");
    std::vector<std::string> fewest = BenchmarkLine;
    fewest.insert(fewest.end(), {"--optimiser", "fewest"});
    const auto avoided = Json(avoid);
    const auto fewestJson = Json(fewest);
    const int classicHazards = classic["polarisation"]["optimised_hazards"];
    // The baseline must be above zero, or the strict comparison below could not hold.
    EXPECT_GT(classicHazards, 0);
    EXPECT_EQ(classic["polarisation"]["window_injections"], 15);
    EXPECT_LT(avoided["polarisation"]["optimised_hazards"].get<int>(), classicHazards);
    // Avoidance may change the order but must not cost extra injections.
    EXPECT_EQ(avoided["optimised"]["injections"], classic["optimised"]["injections"]);
    // Integer division rounds the limit down: 119 classic hazards would allow 5.
    EXPECT_LE(fewestJson["polarisation"]["optimised_hazards"].get<int>(), classicHazards / 20);
    std::vector<std::string> shortWindow = BenchmarkLine;
    shortWindow.insert(shortWindow.end(), {"--polarisation-window", "4"});
    const auto brief = Json(shortWindow);
    EXPECT_EQ(brief["polarisation"]["window_injections"], 1);
    // With the order unchanged, a shorter window can only drop hazards, never add them, hence at
    // most and not strictly fewer.
    EXPECT_LE(brief["polarisation"]["optimised_hazards"].get<int>(), classicHazards);
}
