/*
 * Checks how command line arguments become a request, with no run of the planner. The parser
 * answers with one structure: on success it holds a request, otherwise an exit code with either an
 * error text or, for help and version, an output text. Refused arguments are a table of cases fed
 * to one parameterised test, and accepted ones are checked field by field. The last test reads the
 * help text against the option table, so that the two cannot drift apart.
 */
#include "cli/CliOptions.h"
#include "plan/PlanOptionTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One refused command line, given without the program name, and the message it must produce.
struct TRejectCase {
    std::vector<std::string> Arguments;
    // The whole message on standard error.
    const char* Error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes instead of its arguments.
void PrintTo(const TRejectCase& c, std::ostream* out) {
    for (const std::string& argument : c.Arguments) {
        *out << argument << ' ';
    }
}

// The fixture has no state of its own. It ties the parameter type to the test below and to the
// suite that supplies the cases.
class RejectedOptionsTest : public ::testing::TestWithParam<TRejectCase> {};

} // namespace

// A refusal has to leave no request that a caller could run by mistake, and no text meant for
// standard output. The error is compared whole, so rewording a message means editing its case
// here.
TEST_P(RejectedOptionsTest, NamesTheOptionAndWhatItAccepts) {
    const TCliParse parse = ParseCliOptions(GetParam().Arguments);
    EXPECT_FALSE(parse.Request.has_value());
    EXPECT_EQ(parse.ExitCode, BadInputExit);
    EXPECT_EQ(parse.Error, GetParam().Error);
    EXPECT_TRUE(parse.Output.empty());
}

// Several values lie just past a limit: 50 x 40 = 2000 nodes against 1999, level 65 against 64,
// channel counts 0 and 11 against 1 to 10. Array index 2 is refused for boreholes, whose list has
// two entries, though it is valid on the surface. In the last case the newline is shown as a
// question mark, which keeps the message on one line. Test names may hold only letters, digits and
// underscores, so each is built from the index, and inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedOptionsTest,
    ::testing::Values(
        TRejectCase{
            {"--line", "10", "--bogus"},
            "varanel-cli: The following argument was not expected: --bogus (varanel-cli --help lists the "
            "options)"},
        TRejectCase{{"--line"},
                    "varanel-cli: --line: 1 required N missing (varanel-cli --help lists the options)"},
        TRejectCase{
            {},
            "varanel-cli: --electrodes, --line, --grid: give exactly one of --electrodes FILE, --line N "
            "or --grid NX NY"},
        TRejectCase{
            {"--line", "4", "--grid", "2", "2"},
            "varanel-cli: --electrodes, --line, --grid: give exactly one of --electrodes FILE, --line N or "
            "--grid NX NY"},
        TRejectCase{{"--line", "0"},
                    "varanel-cli: --line: \"0\" is not accepted; give a number of electrodes from 1 to 1999"},
        TRejectCase{
            {"--grid", "50", "40"},
            "varanel-cli: --grid: \"50 40\" is not accepted; give two numbers of nodes NX NY, at most 1999 "
            "nodes in all"},
        TRejectCase{
            {"--line", "10", "--levels", "1-65"},
            "varanel-cli: --levels: \"1-65\" is not accepted; give level numbers from 1 to 64 as in 1-6,8"},
        TRejectCase{
            {"--line", "10", "--spacing2", "13:1"},
            "varanel-cli: --spacing2: \"13:1\" is not accepted; give a factor from 2 to 12, a colon and "
            "level numbers from 1 to 64 as in 1-6,8 (3:1-6,8)"},
        TRejectCase{
            {"--line", "10", "--channels", "11"},
            "varanel-cli: --channels: \"11\" is not accepted; give a number of channels from 1 to 10"},
        TRejectCase{{"--line", "10", "--channels", "0"},
                    "varanel-cli: --channels: \"0\" is not accepted; give a number of channels from 1 to 10"},
        TRejectCase{
            {"--line", "10", "--array", "10"},
            "varanel-cli: --array: \"10\" is not accepted; give an index from 0 to 9 or a name: complete "
            "pole-pole, cross-diagonal pole-pole, dipole-dipole, dipole-dipole equatorial, pole-dipole "
            "forward, pole-dipole reverse, Wenner, Wenner-Schlumberger, Schlumberger reciprocal, "
            "multiple-gradient"},
        TRejectCase{{"--line", "10", "--borehole", "--array", "2"},
                    "varanel-cli: --array: \"2\" is not accepted; give an index from 0 to 1 or a name: "
                    "dipole-dipole equatorial, dipole-dipole diagonal"},
        TRejectCase{{"--line", "10", "--array", "Wenner", "--spacing2", "2:1"},
                    "varanel-cli: --spacing2: not accepted: the Wenner array uses the first spacing only"},
        TRejectCase{{"--line", "10", "--borehole", "--spacing3", "2:1"},
                    "varanel-cli: --spacing3: not accepted: borehole arrays use the first spacing only"},
        TRejectCase{
            {"--line", "10", "--x-spacing", "1,5"},
            "varanel-cli: --x-spacing: \"1,5\" is not accepted; give a real number with a point as decimal "
            "separator, as in 2.5"},
        TRejectCase{
            {"--line", "10", "--yz-size", "2001"},
            "varanel-cli: --yz-size: \"2001\" is not accepted; give a number of nodes from 1 to 2000"},
        TRejectCase{{"--line", "10", "--separator", "semicolon"},
                    "varanel-cli: --separator: \"semicolon\" is not accepted; give comma, space or tab"},
        TRejectCase{{"--line", "10", "--sections", "all"},
                    "varanel-cli: --sections: \"all\" is not accepted; give both, electrodes or quadripoles"},
        TRejectCase{
            {"--line", "10", "--levels", "1\n2"},
            "varanel-cli: --levels: \"1?2\" is not accepted; give level numbers from 1 to 64 as in 1-6,8"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CliOptionsTest, DefaultsOfALineRun) {
    const TCliParse parse = ParseCliOptions({"--line", "10"});
    // Reading an empty optional is undefined, so the test has to stop here when the parse failed.
    // The message then tells why.
    ASSERT_TRUE(parse.Request.has_value()) << parse.Error;
    const TCliRequest& request = *parse.Request;
    EXPECT_EQ(request.Source, TElectrodeSource::Line);
    EXPECT_EQ(request.Columns, 10);
    EXPECT_EQ(request.Rows, 1);
    EXPECT_FALSE(request.Borehole);
    // The index counts from 0 in the surface list of names: complete pole-pole, cross-diagonal
    // pole-pole, dipole-dipole.
    EXPECT_EQ(request.Array, 2);
    EXPECT_EQ(CountLevels(request.FirstSpacing), 1);
    EXPECT_EQ(request.FirstSpacing.Level[0], 1);
    EXPECT_FALSE(request.SecondSpacing.has_value());
    EXPECT_EQ(request.Channels, 10);
    EXPECT_TRUE(request.Optimise);
    EXPECT_FALSE(request.OutputFile.has_value());
    EXPECT_EQ(request.Separator, '\t');
    // The sections are bit flags, and the default sets both of them.
    EXPECT_EQ(request.Sections, SaveCoordinates | SaveQuadripoles);
    EXPECT_FALSE(request.Json);
}

TEST(CliOptionsTest, ReadsEveryOption) {
    // Wherever the test of the defaults checks the same field, the value here differs from the
    // default, so an option that was parsed but not stored would be noticed. The values -1 and -5
    // start with a dash and must still be read as numbers, not as options.
    const TCliParse parse = ParseCliOptions(
        {"--grid",       "4",           "3",          "--borehole", "--array",       "dipole-dipole diagonal",
         "--levels",     "2-3",         "--channels", "4",          "--x-spacing",   "2.5",
         "--yz-spacing", "-1",          "--x-offset", "-5",         "--yz-offset",   "0.25",
         "--x-size",     "7",           "--yz-size",  "2",          "--no-optimise", "--output",
         "out.txt",      "--separator", "comma",      "--sections", "quadripoles",   "--json"});
    ASSERT_TRUE(parse.Request.has_value()) << parse.Error;
    const TCliRequest& request = *parse.Request;
    EXPECT_EQ(request.Source, TElectrodeSource::Grid);
    EXPECT_EQ(request.Columns, 4);
    EXPECT_EQ(request.Rows, 3);
    EXPECT_TRUE(request.Borehole);
    // The name is looked up in the borehole list, where it comes second. The surface list has no
    // such name, so --borehole has to be taken into account whatever its place among the
    // arguments.
    EXPECT_EQ(request.Array, 1);
    EXPECT_EQ(CountLevels(request.FirstSpacing), 2);
    EXPECT_EQ(request.Channels, 4);
    // The four spacings and offsets are exact in binary, so they can be compared without a margin.
    EXPECT_EQ(request.Grid.XSpacing, 2.5F);
    EXPECT_EQ(request.Grid.YZSpacing, -1.0F);
    EXPECT_EQ(request.Grid.XOffset, -5.0F);
    EXPECT_EQ(request.Grid.YZOffset, 0.25F);
    EXPECT_EQ(request.Grid.XSize, 7);
    EXPECT_EQ(request.Grid.YZSize, 2);
    EXPECT_FALSE(request.Optimise);
    EXPECT_EQ(request.OutputFile, "out.txt");
    EXPECT_EQ(request.Separator, ',');
    EXPECT_EQ(request.Sections, SaveQuadripoles);
    EXPECT_TRUE(request.Json);
}

TEST(CliOptionsTest, SecondAndThirdSpacings) {
    // The number before the colon is the factor and the list after it gives the levels: 2:2,4
    // means factor 2 at levels 2 and 4, hence a count of two.
    const TCliParse parse = ParseCliOptions(
        {"--electrodes", "line.txt", "--spacing2", "2:2,4", "--spacing3", "3:1", "--levels", "1"});
    ASSERT_TRUE(parse.Request.has_value()) << parse.Error;
    EXPECT_EQ(parse.Request->Source, TElectrodeSource::File);
    EXPECT_EQ(parse.Request->ElectrodeFile, "line.txt");
    EXPECT_EQ(parse.Request->SecondSpacing->Factor, 2.0F);
    EXPECT_EQ(CountLevels(*parse.Request->SecondSpacing), 2);
    EXPECT_EQ(parse.Request->ThirdSpacing->Factor, 3.0F);
}

TEST(CliOptionsTest, HelpAndVersionAnswerTextAndSuccess) {
    const TCliParse help = ParseCliOptions({"--help"});
    // Help and version succeed without a request, so a caller has to look at the request, not at
    // the exit code, to know whether there is anything to run.
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_FALSE(help.Request.has_value());
    EXPECT_NE(help.Output.find("--spacing2 F:LIST"), std::string::npos) << help.Output;
    const TCliParse version = ParseCliOptions({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Output.rfind("varanel-cli ", 0), 0U);
}

// A run declares only the options its arguments name: given as --name=value, or only as the value of
// another option, an option is read as it is with every option declared.
TEST(CliOptionsTest, OptionsAreReadWhateverFormTheyAreGivenIn) {
    // In this form the name is the part before the equals sign. Looking for the whole argument
    // among the known names would miss both options.
    const TCliParse joined = ParseCliOptions({"--line=4", "--channels=3"});
    ASSERT_TRUE(joined.Request.has_value()) << joined.Error;
    EXPECT_EQ(joined.Request->Columns, 4);
    EXPECT_EQ(joined.Request->Channels, 3);
    // The option --output takes the next argument whatever it looks like, so --json becomes the
    // file name and JSON output stays off.
    const TCliParse valued = ParseCliOptions({"--line", "4", "--output", "--json"});
    ASSERT_TRUE(valued.Request.has_value()) << valued.Error;
    EXPECT_EQ(valued.Request->OutputFile, "--json");
    EXPECT_FALSE(valued.Request->Json);
}

// The help of each option of the table, from its flag to the next option, shows the range and the
// default the table holds: a range changed in the table reaches the help with no other edit.
TEST(CliOptionsTest, HelpShowsEachOptionsRangeAndDefaultFromTheTable) {
    const std::string help = ParseCliOptions({"--help"}).Output;
    for (const TPlanOptionRow& row : PlanOptionRows()) {
        // The two leading spaces pick the line that introduces the option and not a mention within
        // a sentence. The space after the flag keeps it from matching a longer flag that begins
        // the same way.
        const size_t start = help.find("  " + std::string(row.Flag) + " ");
        // The loop cannot go on without a start, because substr throws when the position is beyond
        // the end.
        ASSERT_NE(start, std::string::npos) << row.Flag;
        // The search starts after the newline before this entry, so it finds the next option and
        // not this one. For the last option nothing is found, the length becomes very large, and
        // substr cuts it at the end of the text.
        const std::string entry = help.substr(start, help.find("\n  -", start) - start);
        EXPECT_NE(entry.find(row.Range), std::string::npos) << entry;
        EXPECT_NE(entry.find(row.Default), std::string::npos) << entry;
    }
}
