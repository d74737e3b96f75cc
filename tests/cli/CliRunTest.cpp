/*
 * Drives the command-line tool from its arguments to what a user sees: exit status, standard
 * output, standard error and the written sequence file. Tests call the tool in this process
 * through RunInProcess, while one starts the built program through the shell to check the real
 * streams and exit status. Status 0 goes with a finished run, even one with a warning, 2 with
 * refused arguments and 1 with a file that cannot be written. Output files go into a temporary
 * folder owned by the test, so tests share nothing but the read-only fixture path.
 */
#include "CliRunSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

// The build has to define the macro as a string literal. This stands before the case table below
// because objects of one source file are initialised in order, and the table joins file names to
// it.
const std::string Fixtures = VARANEL_CLI_FIXTURES;

// Runs the installed program through the shell; the arguments must need no quoting.
TRun RunProgram(const std::string& arguments, const TTempFolder& folder) {
    // Both names are fixed, and the shell's > empties an existing file, so a test may run the
    // program several times in one folder: the texts are read back before the next run replaces
    // them.
    const std::string out = folder.File("stdout");
    const std::string err = folder.File("stderr");
    // std::system returns a wait status rather than an exit code, so it has to be decoded below.
    const int status = std::system(
        (std::string(VARANEL_CLI_PROGRAM) + " " + arguments + " > " + out + " 2> " + err).c_str());
    // The exit code is defined only after a normal exit. Otherwise -1 is returned, which no exit
    // code from 0 to 255 can equal, so a crash cannot pass for an expected status.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
}

// Counts line ends, so a last line without one is not counted: "a\nb" gives 1. Expecting 1 for a
// message therefore also requires its closing newline. CR LF files count correctly too, as the CR
// is ignored.
size_t CountLines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// One command line that must be refused. The test appends --output itself, so the arguments leave
// it out.
struct TBadInputCase {
    std::vector<std::string> Arguments;
    // The start of the one line on standard error.
    const char* Error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TBadInputCase. Without it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const TBadInputCase& c, std::ostream* out) {
    *out << c.Error;
}

class BadInputTest : public ::testing::TestWithParam<TBadInputCase> {};

} // namespace

// Level n puts the last electrode at A + n + 2, so ten electrodes give 8 - n quadripoles: 7 + 6 +
// 5 + 4 + 3 + 2 = 27 for levels 1 to 6. A runs from 1 to 7, and 7 injections of 4 s take 28 s. The
// 60 s polarisation window then spans 60 / 4 = 15 injections.
TEST(CliRunTest, LineOfTenDipoleDipoleLevelsOneToSix) {
    const TTempFolder folder;
    const std::string output = folder.File("line10.txt");
    const TRun run = RunInProcess({"--line", "10", "--levels", "1-6", "--no-optimise", "--output", output});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // The generated order already chains: one injection for each A, the largest of six quadripoles.
    EXPECT_EQ(run.Out, "Original sequence statistics\n"
                       "  Quad. number : 27\n"
                       "  Number of injection : 7\n"
                       "  Number of channel(s) used : 6\n"
                       "  Acquisition time : 0 h 00 min 28 s\n"
                       "Data quality\n"
                       "  Polarisation window : 15 injection(s)\n"
                       "  Original polarisation hazards : 0\n");
    const std::string file = ReadBytes(output);
    // rfind with position 0 can match only at the start, which makes it a "starts with" test.
    EXPECT_EQ(file.rfind("#\tX\tY\tZ\r\n1\t0.00\t0.00\t0.00\r\n", 0), 0U);
    // Quadripole rows carry a space before the CR LF and electrode rows do not; the expected texts
    // keep that difference.
    EXPECT_NE(file.find("\r\n#\tA\tB\tM\tN\r\n1\t1\t2\t3\t4 \r\n2\t1\t2\t4\t5 \r\n"), std::string::npos);
    // The last row is the highest A: 7, 8, 9, 10 is level 1 at the end of the line.
    EXPECT_NE(file.find("\r\n27\t7\t8\t9\t10 \r\n"), std::string::npos);
    // Two header lines, 10 electrodes and 27 quadripoles make 39 lines, so nothing else may follow
    // the quadripoles.
    EXPECT_EQ(CountLines(file), 1 + 10 + 1 + 27U);
}

// The figures depend on one another: 163 injections of 4 s are 652 s, or 10 min 52 s; 45
// injections are 180 s; and the gain is 163 / 45 = 3.62, printed as 3.6. The optimised sequence
// may hold more quadripoles than the original, here 322 against 163, and still need far fewer
// injections.
TEST(CliRunTest, OptimisedFiguresUseTheStatisticsCaptions) {
    const TRun run =
        RunInProcess({"--electrodes", Fixtures + "/boreholes4x16.txt", "--borehole", "--levels", "1-4"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Out, "Original sequence statistics\n"
                       "  Quad. number : 163\n"
                       "  Number of injection : 163\n"
                       "  Number of channel(s) used : 1\n"
                       "  Acquisition time : 0 h 10 min 52 s\n"
                       "Optimized sequence statistics\n"
                       "  Quad. number : 322\n"
                       "  Number of injection : 45\n"
                       "  Number of channels finally used : 10\n"
                       "  Optimization gain : 3.6\n"
                       "  Acquisition time : 0 h 03 min 00 s\n"
                       "Data quality\n"
                       "  Polarisation window : 15 injection(s)\n"
                       "  Original polarisation hazards : 0\n"
                       "  Optimized polarisation hazards : 200\n");
}

// Options given on the command line win over what the electrode file implies: the X spacing
// becomes 0.2 while the offsets, sizes and the other spacing still come from the file.
TEST(CliRunTest, JsonObjectOfTheRun) {
    const TRun run = RunInProcess({"--electrodes", Fixtures + "/borehole2x3.txt", "--borehole", "--x-spacing",
                                   "0.2", "--channels", "3", "--json"});
    // ASSERT ends the test here on failure; going on would make the parser throw on empty output
    // and hide the tool's own message.
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(CountLines(run.Out), 1U);
    // Checked on the raw text because parsing would lose the digits: the float nearest 0.2,
    // written out as a double, would read 0.20000000298.
    EXPECT_NE(run.Out.find("\"x_spacing\":0.2,"), std::string::npos) << run.Out;
    const auto json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json["grid"]["x_offset"], 0.0);
    EXPECT_EQ(json["grid"]["yz_offset"], 0.5);
    EXPECT_EQ(json["grid"]["yz_spacing"], 1.0);
    // The parsed double 0.2 differs from 0.2F, so it is narrowed to float before the comparison.
    EXPECT_EQ(static_cast<float>(json["grid"]["x_spacing"].get<double>()), 0.2F);
    EXPECT_EQ(json["grid"]["x_size"], 2);
    EXPECT_EQ(json["grid"]["yz_size"], 3);
    EXPECT_EQ(json["grid"]["electrodes"], 6);
    EXPECT_TRUE(json["original"].contains("quadripoles"));
    EXPECT_TRUE(json["optimised"].contains("gain"));
    EXPECT_EQ(json["channels"], 3);
}

// Without optimisation the object has no "optimised" member and "optimiser" is null, while the
// lower bound on injections is still given.
TEST(CliRunTest, JsonWithoutOptimisationHasNoOptimisedFigures) {
    const TRun run = RunInProcess({"--line", "10", "--levels", "1-6", "--no-optimise", "--json", "--armr"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // The resolution measure comes last; its digits depend on the arithmetic, so it is read apart.
    EXPECT_NEAR(nlohmann::json::parse(run.Out)["armr"].get<double>(), 0.5113, 1e-3);
    // Cuts the text before the resolution and closes the object again, so that key order and
    // number format, such as 28.0 rather than 28, are compared exactly. If "armr" were absent,
    // find would return npos, the whole text would be kept, and the extra brace would fail the
    // comparison.
    EXPECT_EQ(run.Out.substr(0, run.Out.find(",\"armr\"")) + "}\n",
              "{\"grid\":{\"x_offset\":0.0,\"yz_offset\":0.0,\"x_spacing\":1.0,\"yz_spacing\":0.0,"
              "\"x_size\":10,\"yz_size\":1,\"electrodes\":10},"
              "\"original\":{\"quadripoles\":27,\"injections\":7,\"channels_used\":6,"
              "\"acquisition_time_s\":28.0},\"channels\":10,\"optimiser\":null,\"injections_lower_bound\":7,"
              "\"polarisation\":{\"window_s\":60.0,\"window_injections\":15,\"original_hazards\":0}}\n");
}

// Levels 1, 3 and 5 on a line of twelve: the Classic pass chains each A's three dipoles with bridges;
// the fewest-injections optimiser does the same with fewer bridges, at the lower bound.
TEST(CliRunTest, OptimiserAndTimePerInjection) {
    // On twelve electrodes level n leaves 10 - n places for A, so level 1 uses A from 1 to 9. Nine
    // different A need at least nine injections, and 9 x 2.5 s = 22.5 s.
    const std::vector<std::string> line{"--line",           "12",  "--levels", "1,3,5",
                                        "--injection-time", "2.5", "--json"};
    // A copy that differs only in the optimiser, so a difference between the two results comes
    // from that choice.
    std::vector<std::string> fewest = line;
    fewest.insert(fewest.end(), {"--optimiser", "fewest"});
    const auto classic = nlohmann::json::parse(RunInProcess(line).Out);
    const auto optimised = nlohmann::json::parse(RunInProcess(fewest).Out);
    EXPECT_EQ(classic["optimiser"], "classic");
    EXPECT_EQ(optimised["optimiser"], "fewest");
    // Compares the whole object: the figures of the original sequence must not depend on the
    // optimiser.
    EXPECT_EQ(optimised["original"], classic["original"]);
    EXPECT_EQ(optimised["original"]["acquisition_time_s"],
              2.5 * classic["original"]["injections"].get<int>());
    EXPECT_EQ(optimised["injections_lower_bound"], 9);
    EXPECT_EQ(optimised["optimised"]["injections"], 9);
    EXPECT_EQ(optimised["optimised"]["acquisition_time_s"], 22.5);
    // Left as an inequality, so a change in the number of bridges does not break the test as long
    // as this optimiser keeps no more quadripoles than Classic.
    EXPECT_LE(optimised["optimised"]["quadripoles"], classic["optimised"]["quadripoles"]);
}

// A dipole-dipole needs four electrodes in line and a 3 by 3 grid has three, so the sequence is
// empty. The run still succeeds, but a gain would be 0 / 0: the text leaves it blank after the
// colon and the JSON gives null.
TEST(CliRunTest, NoQuadripoleLeavesTheGainEmpty) {
    const TRun text = RunInProcess({"--grid", "3", "3"});
    ASSERT_EQ(text.Exit, 0) << text.Err;
    // "finally used" occurs in the optimised block alone, so the match cannot land on the original
    // figures. The newline right after the colon proves that no value is printed.
    EXPECT_NE(text.Out.find("  Number of injection : 0\n  Number of channels finally used : 1\n"
                            "  Optimization gain :\n"),
              std::string::npos)
        << text.Out;
    const TRun json = RunInProcess({"--grid", "3", "3", "--json"});
    EXPECT_TRUE(nlohmann::json::parse(json.Out)["optimised"]["gain"].is_null());
}

TEST(CliRunTest, SeparatorAndSectionsOfTheFile) {
    const TTempFolder folder;
    const std::string output = folder.File("line.txt");
    const TRun run = RunInProcess({"--line", "2", "--x-spacing", "1.5", "--output", output, "--separator",
                                   "comma", "--sections", "electrodes"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // The whole file is compared, which also shows that choosing the electrode section leaves out
    // the quadripole header.
    EXPECT_EQ(ReadBytes(output), "#,X,Y,Z\r\n1,0.00,0.00,0.00\r\n2,1.50,0.00,0.00\r\n");
}

TEST(CliRunTest, PlacedElectrodesStandOnTheNodesOfTheGridOptions) {
    const TTempFolder folder;
    const std::string output = folder.File("grid.txt");
    // Electrode 4 is in the second column and second row: X = 10 + 5 = 15 and Y = -1 + 2.5 = 1.5.
    // An X size of 3 widens the grid by a column without adding electrodes, so the file still
    // lists four.
    const TRun run =
        RunInProcess({"--grid", "2", "2", "--x-spacing", "5", "--x-offset", "10", "--yz-spacing", "2.5",
                      "--yz-offset", "-1", "--x-size", "3", "--output", output, "--json"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const std::string file = ReadBytes(output);
    // Drops the quadripole section, leaving the electrode table to be compared in full.
    EXPECT_EQ(file.substr(0, file.find("#\tA")),
              "#\tX\tY\tZ\r\n1\t10.00\t-1.00\t0.00\r\n2\t15.00\t-1.00\t0.00\r\n"
              "3\t10.00\t1.50\t0.00\r\n4\t15.00\t1.50\t0.00\r\n");
    EXPECT_EQ(nlohmann::json::parse(run.Out)["grid"]["x_size"], 3);
    // Only the X spacing differs between these two runs. Equal counts show that electrodes and
    // grid nodes stretch together; an electrode off its node could not take part in the same
    // quadripoles.
    const TRun spaced = RunInProcess({"--grid", "4", "16", "--x-spacing", "5", "--levels", "1-3", "--json"});
    ASSERT_EQ(spaced.Exit, 0) << spaced.Err;
    EXPECT_EQ(
        nlohmann::json::parse(spaced.Out)["original"]["quadripoles"],
        nlohmann::json::parse(
            RunInProcess({"--grid", "4", "16", "--levels", "1-3", "--json"}).Out)["original"]["quadripoles"]);
}

// The output path is added to arguments that are otherwise refused, and the folder must still be
// empty afterwards: refusal has to come before a file is created.
TEST_P(BadInputTest, ExitsWithTwoOneLineAndNothingWritten) {
    const TTempFolder folder;
    const std::string output = folder.File("never.txt");
    std::vector<std::string> arguments = GetParam().Arguments;
    arguments.insert(arguments.end(), {"--output", output});
    const TRun run = RunInProcess(arguments);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Out, "");
    // Only the start is compared, as some messages go on with advice. The line count below makes
    // sure that the rest stays on the same line.
    EXPECT_EQ(run.Err.rfind(GetParam().Error, 0), 0U) << run.Err;
    EXPECT_EQ(CountLines(run.Err), 1U) << run.Err;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

// Values just past a limit stand beside malformed ones: 11 channels where 10 is the highest, "4s"
// with a trailing letter. 1e-40 is too small for a normal float and comes back as 9.99995e-41 in
// the message. Names are built from the index because GoogleTest allows only letters, digits and
// underscores in them, so inserting a case in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(
        TBadInputCase{{"--line", "10", "--frobnicate"},
                      "varanel-cli: The following argument was not expected: --frobnicate"},
        TBadInputCase{{"--line", "10", "--levels", "0-6"}, "varanel-cli: --levels: \"0-6\""},
        TBadInputCase{{"--line", "10", "--spacing2", "1:2"}, "varanel-cli: --spacing2: \"1:2\""},
        TBadInputCase{{"--line", "10", "--channels", "11"}, "varanel-cli: --channels: \"11\""},
        TBadInputCase{{"--line", "10", "--array", "12"}, "varanel-cli: --array: \"12\""},
        TBadInputCase{{"--line", "10", "--optimiser", "best"}, "varanel-cli: --optimiser: \"best\""},
        TBadInputCase{{"--line", "10", "--injection-time", "0.05"},
                      "varanel-cli: --injection-time: \"0.05\""},
        TBadInputCase{{"--line", "10", "--injection-time", "4s"}, "varanel-cli: --injection-time: \"4s\""},
        TBadInputCase{{"--line", "10", "--injection-time", "600.5"},
                      "varanel-cli: --injection-time: \"600.5\""},
        TBadInputCase{{"--electrodes", "/nonexistent/line.txt"},
                      "varanel-cli: --electrodes: no electrodes in \"/nonexistent/line.txt\" (no such file)"},
        TBadInputCase{{"--electrodes", "/"}, "varanel-cli: --electrodes: Coordinate file error in \"/\""},
        TBadInputCase{{"--line", "10", "--x-spacing", "0"},
                      "varanel-cli: the X grid spacing 0 is accepted only on an axis of one node, not 10"},
        TBadInputCase{{"--electrodes", Fixtures + "/line10.txt", "--x-spacing", "0", "--x-size", "2000"},
                      "varanel-cli: the X grid spacing 0 is accepted only on an axis of one node, not 2000"},
        TBadInputCase{{"--grid", "3", "3", "--yz-spacing", "-1"},
                      "varanel-cli: the Y grid spacing -1 is not accepted: give 0 or a finite number"},
        TBadInputCase{{"--grid", "3", "3", "--borehole", "--yz-spacing", "1e-40"},
                      "varanel-cli: the Z grid spacing 9.99995e-41 is not accepted"},
        TBadInputCase{{"--electrodes", Fixtures + "/tinyspacing.txt"},
                      "varanel-cli: the X grid has 1999999873 nodes, more than 2000: electrodes 1 and 2 "
                      "stand 0.002 apart"},
        TBadInputCase{{"--line", "10", "--x-size", "5"},
                      "varanel-cli: --x-size: 5 is fewer than the 10 columns of the placed electrodes"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Three failures at different stages: /dev/full opens but refuses the bytes, a path below a plain
// file cannot be created, and a read-only file cannot be opened for writing. Standard output stays
// empty in the first, so no figures are printed for a file that was not saved.
TEST(CliRunTest, WriteFailureExitsWithOneAndTheReason) {
    const TRun full = RunInProcess({"--line", "10", "--output", "/dev/full"});
    EXPECT_EQ(full.Exit, 1);
    EXPECT_EQ(full.Out, "");
    EXPECT_EQ(full.Err,
              "varanel-cli: --output: Cannot write every byte of \"/dev/full\": No space left on device\n");
    const TTempFolder folder;
    const std::string underAFile = folder.Write("plain.txt", "kept") + "/out.txt";
    const TRun blocked = RunInProcess({"--line", "10", "--output", underAFile});
    EXPECT_EQ(blocked.Exit, 1);
    EXPECT_EQ(blocked.Err, "varanel-cli: --output: Cannot create \"" + underAFile + "\": Not a directory\n");
    const std::string readOnly = folder.Write("read-only.txt", "kept");
    // The permission bits do not bind root, so this part needs an ordinary user.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const TRun refused = RunInProcess({"--line", "10", "--output", readOnly});
    EXPECT_EQ(refused.Exit, 1);
    EXPECT_EQ(refused.Err, "varanel-cli: --output: Cannot write \"" + readOnly + "\": Permission denied\n");
    // The refused run must leave the old content in place.
    EXPECT_EQ(ReadBytes(readOnly), "kept");
}

// Repeats one case of each exit status through the real process, where the shell's redirections
// show which stream a text went to. The arguments hold no spaces or shell characters, as
// RunProgram requires.
TEST(CliRunTest, ProgramSeparatesResultsErrorsAndExitStatus) {
    const TTempFolder folder;
    const TRun done = RunProgram("--line 10 --levels 1-6 --no-optimise", folder);
    EXPECT_EQ(done.Exit, 0);
    EXPECT_NE(done.Out.find("  Quad. number : 27\n"), std::string::npos);
    EXPECT_EQ(done.Err, "");
    const TRun bad = RunProgram("--line 10 --channels 0", folder);
    EXPECT_EQ(bad.Exit, 2);
    EXPECT_EQ(bad.Out, "");
    EXPECT_EQ(bad.Err,
              "varanel-cli: --channels: \"0\" is not accepted; give a number of channels from 1 to 10\n");
    const TRun full = RunProgram("--line 10 --output /dev/full", folder);
    EXPECT_EQ(full.Exit, 1);
    // Help is an answer, not an error: it goes to standard output with status 0.
    const TRun help = RunProgram("--help", folder);
    EXPECT_EQ(help.Exit, 0);
    EXPECT_NE(help.Out.find("Usage: varanel-cli"), std::string::npos);
}

TEST(CliRunTest, SequenceCutAtTheTableCapacityIsToldOnStandardErrorAndInTheJson) {
    // Dipole-dipole, levels 1 to 20 on 45 x 44 electrodes asks for 56950 quadripoles.
    const TRun cut = RunInProcess({"--grid", "45", "44", "--levels", "1-20", "--no-optimise", "--json"});
    ASSERT_EQ(cut.Exit, 0) << cut.Err;
    // A cut sequence is a warning with status 0. It goes to standard error, so standard output
    // remains a JSON text that parses.
    EXPECT_EQ(cut.Err,
              "varanel-cli: warning: the sequence was cut at 16000 quadripoles: 40950 quadripoles of "
              "the request were not generated\n");
    const auto json = nlohmann::json::parse(cut.Out);
    EXPECT_EQ(json["original"]["quadripoles"], 16000);
    EXPECT_EQ(json["truncated"], true);
    EXPECT_EQ(json["quadripoles_not_generated"], 40950);

    // Levels 1 to 4 give 44 x 162 + 45 x 158 = 14238 quadripoles, which fit. The key is then
    // absent rather than false, so readers must test for its presence.
    const TRun whole = RunInProcess({"--grid", "45", "44", "--levels", "1-4", "--json"});
    ASSERT_EQ(whole.Exit, 0) << whole.Err;
    EXPECT_EQ(whole.Err, "");
    EXPECT_FALSE(nlohmann::json::parse(whole.Out).contains("truncated"));
}

// The resolution is measured on request only (it is the costly part of a plan's figures), named in
// the text and the JSON; where it cannot be measured the request gets a warning.
TEST(CliRunTest, ResolutionIsMeasuredOnRequest) {
    const TRun plain = RunInProcess({"--line", "10", "--levels", "1-6", "--json"});
    ASSERT_EQ(plain.Exit, 0) << plain.Err;
    EXPECT_FALSE(nlohmann::json::parse(plain.Out).contains("armr"));
    const TRun text = RunInProcess({"--line", "10", "--levels", "1-6", "--no-optimise", "--armr"});
    ASSERT_EQ(text.Exit, 0) << text.Err;
    // The text is matched up to 0.511 only, leaving the last digits free to vary with the
    // arithmetic.
    EXPECT_NE(text.Out.find("  Average relative model resolution : 0.511"), std::string::npos) << text.Out;
    // A 5 by 5 grid is not a line: the plan still succeeds, without the key and with a warning.
    const TRun grid = RunInProcess({"--grid", "5", "5", "--levels", "1-2", "--json", "--armr"});
    ASSERT_EQ(grid.Exit, 0) << grid.Err;
    EXPECT_FALSE(nlohmann::json::parse(grid.Out).contains("armr"));
    EXPECT_NE(grid.Err.find("warning: --armr: the resolution is measured for lines of 4 to 40"),
              std::string::npos);
}
