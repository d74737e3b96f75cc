#include "CliRunSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

// The usual dipole-dipole plan of a 24-electrode line (levels 1-6 at spacings 1, 2 and 3), packed by
// the fewest-injections optimiser, resolves about a seventh of what every configuration would.
TEST(CliDesignTest, JsonGivesTheResolutionOfTheStandardPlan) {
    const TRun run = RunInProcess({"--line", "24", "--levels", "1-6", "--spacing2", "2:1-6", "--spacing3",
                                   "3:1-6", "--optimiser", "fewest", "--json", "--armr"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const auto json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json["optimised"]["quadripoles"], 346);
    EXPECT_EQ(json["optimised"]["injections"], 57);
    EXPECT_NEAR(json["armr"].get<double>(), 0.1455, 0.001);
}

TEST(CliDesignTest, DesignsWithinTheBudgetOfInjectionsOrOfTime) {
    for (const std::vector<std::string>& budget :
         {std::vector<std::string>{"--design", "6"},
          std::vector<std::string>{"--design-time", "26", "--injection-time", "4"},
          std::vector<std::string>{"--design-time", "0.4min", "--injection-time", "4"}}) {
        std::vector<std::string> arguments{"--line", "12", "--channels", "4", "--json"};
        arguments.insert(arguments.end(), budget.begin(), budget.end());
        const TRun run = RunInProcess(arguments);
        ASSERT_EQ(run.Exit, 0) << run.Err;
        const auto json = nlohmann::json::parse(run.Out);
        EXPECT_EQ(json["original"]["injections"], 6);
        EXPECT_FALSE(json.contains("optimised")) << "no optimiser reorders the design's injections";
        EXPECT_GT(json["armr"].get<double>(), 0.3);
    }
}

TEST(CliDesignTest, RefusesWhatCannotBeDesigned) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--line", "12", "--design", "0"}, "varanel-cli: --design: \"0\" is not accepted"},
        {{"--line", "12", "--design", "4", "--design-time", "60"}, "give one budget"},
        {{"--line", "12", "--design-time", "3"}, "--design-time: \"3\" is not accepted"},
        {{"--grid", "4", "3", "--design", "4"}, "varanel-cli: --design: a design needs a surface line"},
        {{"--line", "3", "--design", "4"}, "a line of 4 to 64 nodes, not 3"},
    };
    for (const auto& [arguments, message] : cases) {
        const TRun run = RunInProcess(arguments);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
    }
}

// A budget the line cannot use is reported, never cut silently: a line of 5 electrodes offers far
// fewer configurations than 40 injections of 4 channels would read.
TEST(CliDesignTest, ReportsABudgetTheLineCannotUse) {
    const TRun cut = RunInProcess({"--line", "5", "--channels", "4", "--design", "40", "--json"});
    ASSERT_EQ(cut.Exit, 0) << cut.Err;
    const auto json = nlohmann::json::parse(cut.Out);
    ASSERT_TRUE(json.contains("budget_cut")) << cut.Out;
    EXPECT_EQ(json["budget_cut"]["requested"], 40);
    EXPECT_EQ(json["budget_cut"]["used"], json["original"]["injections"]);
    EXPECT_LT(json["budget_cut"]["used"].get<int>(), 40);
    EXPECT_NE(cut.Err.find("warning: --design: the budget of 40 injections is cut to"), std::string::npos)
        << cut.Err;
    const TRun whole = RunInProcess({"--line", "12", "--channels", "4", "--design", "6", "--json"});
    ASSERT_EQ(whole.Exit, 0) << whole.Err;
    EXPECT_FALSE(nlohmann::json::parse(whole.Out).contains("budget_cut"));
}

// A K limit leaves out every configuration above it, at the line's own spacing, and the resolution is
// given against the configurations within the limit and against all of them.
TEST(CliDesignTest, KLimitLeavesOutTheConfigurationsAboveIt) {
    for (const std::string spacing : {"1", "2"}) {
        const TRun run = RunInProcess({"--line", "12", "--x-spacing", spacing, "--channels", "4", "--design",
                                       "8", "--k-limit", "60", "--json", "--points"});
        ASSERT_EQ(run.Exit, 0) << run.Err;
        const auto json = nlohmann::json::parse(run.Out);
        for (const auto& point : json["points"]) {
            EXPECT_LE(std::abs(point["k"].get<double>()), 60.0 + 1e-3) << "spacing " << spacing;
        }
        EXPECT_GT(json["armr"].get<double>(), json["armr_full_set"].get<double>());
    }
    const TRun plain = RunInProcess({"--line", "12", "--channels", "4", "--design", "8", "--json"});
    EXPECT_FALSE(nlohmann::json::parse(plain.Out).contains("armr_full_set"));
}

// The noise model's options take the defaults for those not given; the text names both figures.
TEST(CliDesignTest, NoiseModelWeighsTheDesign) {
    const TRun run =
        RunInProcess({"--line", "12", "--channels", "4", "--design", "8", "--noise-floor-mv", "1"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_NE(run.Out.find("Average relative model resolution :"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("Against every configuration, unweighed :"), std::string::npos) << run.Out;
}

// Options that do not shape a design are refused, and the design's own options need a design.
TEST(CliDesignTest, RefusesOptionsWhereTheyDoNotApply) {
    const std::string notForADesign = "does not apply to a design";
    const std::string onlyADesign = "applies only to a design (--design or --design-time)";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--line", "12", "--design", "4", "--optimiser", "fewest"}, "--optimiser: " + notForADesign},
        {{"--line", "12", "--design", "4", "--avoid-polarisation"}, "--avoid-polarisation: " + notForADesign},
        {{"--line", "12", "--noise-percent", "3"}, "--noise-percent: " + onlyADesign},
        {{"--line", "12", "--design-avoid-polarisation"}, "--design-avoid-polarisation: " + onlyADesign},
        {{"--line", "12", "--k-limit", "500"}, "--k-limit: not accepted without --picture"},
        {{"--line", "12", "--design", "4", "--resistivity", "0"}, "--resistivity: \"0\" is not accepted"},
        {{"--line", "12", "--design", "4", "--noise-percent", "0", "--noise-floor-mv", "0"},
         "give a relative error or a voltage floor above 0"},
    };
    for (const auto& [arguments, message] : cases) {
        const TRun run = RunInProcess(arguments);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
    }
    // The polarisation window orders a design's injections.
    EXPECT_EQ(RunInProcess({"--line", "12", "--design", "4", "--polarisation-window", "30"}).Exit, 0);
}
