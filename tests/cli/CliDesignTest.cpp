#include "CliRunSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
