/*
 * Runs the command line program in process and checks how it reads quadripole lists and electrode
 * tables and what it writes in each export format. Each run returns its exit code and both output
 * streams, which are compared with exact text or with the output of a second run that should
 * agree. Files go into a temporary folder that belongs to one test, so a listing of that folder
 * also shows what a refused run left behind. Refusals of whole lists are table-driven through
 * TRefusalCase, and a refused command exits with 2.
 */
#include "CliRunSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Fixtures = VARANEL_CLI_FIXTURES;

// One list that must be refused. Name becomes the suffix of the test's name, so it keeps to
// letters, digits and underscores. Error holds the expected problems, one to a line, without the
// program's prefix.
struct TRefusalCase {
    const char* Name;
    std::string List;
    std::string Error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TRefusalCase. It keeps the lists, one of them over 16000 lines long, out of the test output.
void PrintTo(const TRefusalCase& c, std::ostream* out) {
    *out << c.Name;
}

class QuadripoleRefusalTest : public ::testing::TestWithParam<TRefusalCase> {};

// A header and the line repeated count times.
std::string Table(const std::string& line, int count) {
    std::string text = "a,b,m,n\n";
    for (int k = 0; k < count; ++k) {
        text += line + "\n";
    }
    return text;
}

} // namespace

TEST(CliExchange, ListedQuadripolesGiveTheFiguresOfTheSameTableGenerated) {
    // line10-dd20.csv holds the 20 quadripoles that --line 10 --levels 1-2,4-5 generates, in that order.
    const TRun generated = RunInProcess({"--line", "10", "--levels", "1-2,4-5", "--json"});
    const TRun listed =
        RunInProcess({"--line", "10", "--quadripoles", Fixtures + "/line10-dd20.csv", "--json"});
    ASSERT_EQ(listed.Exit, 0) << listed.Err;
    // Pins the count as well: two runs that went wrong in the same way would still compare equal
    // below.
    EXPECT_NE(generated.Out.find("\"original\":{\"quadripoles\":20,"), std::string::npos) << generated.Out;
    EXPECT_EQ(listed.Out, generated.Out);
}

TEST(CliExchange, SequenceFileBringsItsElectrodesAndQuadripoles) {
    const TTempFolder folder;
    const std::string saved = folder.File("saved.txt");
    const TRun first = RunInProcess({"--electrodes", Fixtures + "/boreholes4x16.txt", "--borehole",
                                     "--levels", "1-3", "--no-optimise", "--output", saved});
    ASSERT_EQ(first.Exit, 0) << first.Err;
    // No electrode option is given here, so the electrodes must come from the saved file together
    // with the quadripoles.
    const TRun again = RunInProcess({"--quadripoles", saved, "--borehole", "--no-optimise"});
    ASSERT_EQ(again.Exit, 0) << again.Err;
    EXPECT_EQ(again.Out, first.Out);
}

TEST_P(QuadripoleRefusalTest, ExitsWithTheProblemsByLine) {
    const TTempFolder folder;
    const TRun run =
        RunInProcess({"--line", "10", "--quadripoles", folder.Write("list.csv", GetParam().List)});
    EXPECT_EQ(run.Exit, 2);
    std::string expected;
    std::istringstream lines(GetParam().Error);
    // Each expected problem gets the full prefix with the list's path, which is known only once
    // the temporary folder exists. Two problems in one case thus become two complete error lines.
    for (std::string line; std::getline(lines, line);) {
        expected += "varanel-cli: --quadripoles: \"" + folder.File("list.csv") + "\": " + line + "\n";
    }
    EXPECT_EQ(run.Err, expected);
    EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadripoleRefusalTest,
    ::testing::Values(
        TRefusalCase{"bad_lines", "a;b;m;n\n1;2;3;4\n1;2;x;4\n\n1;2;3\n",
                     "line 3: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 5: columns a, b, m and n hold electrode numbers (0 or more)"},
        TRefusalCase{"unknown_electrodes", "A\tB\tM\tN\n1\t2\t3\t4\n1\t2\t11\t49\n",
                     "line 3: electrode 11 is not defined\nline 3: electrode 49 is not defined"},
        TRefusalCase{"repeated_electrode", Table("1,2,3,4", 2) + "1,1,1,1\n1,2,1,4\n",
                     "line 4: electrode 1 stands twice in the quadripole; A, B, M and N are four "
                     "electrodes\nline 5: electrode 1 stands twice in the quadripole; A, B, M and "
                     "N are four electrodes"},
        TRefusalCase{"too_many", Table("1,2,3,4", 16001),
                     "the list holds 16001 quadripoles; a sequence holds at most 16000"},
        TRefusalCase{"many_problems_are_counted", Table("1,2,3,x", 12),
                     "line 2: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 3: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 4: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 5: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 6: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 7: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 8: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 9: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 10: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "line 11: columns a, b, m and n hold electrode numbers (0 or more)\n"
                     "and 2 more"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The fixture has only the columns a, b, m and n, unlike a saved sequence file, which brings its
// electrodes along.
TEST(CliExchange, ListWithoutElectrodesNeedsASource) {
    const TRun run = RunInProcess({"--quadripoles", Fixtures + "/line10-dd20.csv"});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, "varanel-cli: --quadripoles: \"" + Fixtures +
                           "/line10-dd20.csv\" lists no electrodes; give --electrodes FILE, --electrodes-csv "
                           "FILE, --line N or --grid NX NY\n");
}

TEST(CliExchange, ExportsEachFormatAndRefusesBeforeWritingAnything) {
    const TTempFolder folder;
    const TRun run = RunInProcess({"--line", "6", "--levels", "1", "--no-optimise", "--export", "pygimli",
                                   folder.File("p.dat"), "--export", "r2", folder.File("r.dat"), "--export",
                                   "csv", folder.File("t.csv")});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // Level 1 on 6 electrodes takes four neighbours at a time, starting at electrode 1, 2 or 3,
    // hence 3 quadripoles. The r2 file below holds the same three, each with its running number in
    // front.
    EXPECT_EQ(ReadBytes(folder.File("p.dat")), "6\n# x y\n0\t0\n1\t0\n2\t0\n3\t0\n4\t0\n5\t0\n3\n# a b m n\n"
                                               "1\t2\t3\t4\n2\t3\t4\t5\n3\t4\t5\t6\n0\n");
    EXPECT_EQ(ReadBytes(folder.File("r.dat")), "3\n1\t1\t2\t3\t4\n2\t2\t3\t4\t5\n3\t3\t4\t5\t6\n");
    // rfind with position 0 matches only at the start of the text, so this checks the heading's
    // first columns.
    EXPECT_EQ(ReadBytes(folder.File("t.csv")).rfind("index,A,B,M,N,", 0), 0U);

    // The grid makes the r2 export impossible. --output comes first on the command line, yet it
    // must not be written either.
    const TRun refused = RunInProcess(
        {"--grid", "4", "4", "--output", folder.File("out.txt"), "--export", "r2", folder.File("g.dat")});
    EXPECT_EQ(refused.Exit, 2);
    EXPECT_EQ(refused.Err,
              "varanel-cli: --export: the r2 export is for surveys on one line (a surface line or "
              "one borehole): the electrodes of this survey form a surface grid; export r3t or resipy "
              "instead\n");
    // Only the three files of the first run are there; neither out.txt nor g.dat was created.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"p.dat", "r.dat", "t.csv"}));
}

TEST(CliExchange, PygimliExportKeepsTheElevationsOfSurveyedPositions) {
    const TTempFolder folder;
    const std::string line = folder.Write("line.csv", "x,y,z\n0,0,312.4\n2,0,312.9\n4,0,313.4\n6,0,313.9\n");
    const TRun run = RunInProcess({"--electrodes-csv", line, "--levels", "1", "--no-optimise", "--export",
                                   "pygimli", folder.File("p.dat")});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // The second column, headed y, carries the elevation. The first stays the horizontal distance:
    // 2 for electrode 2, not the 2.06 measured along the slope.
    EXPECT_EQ(ReadBytes(folder.File("p.dat")),
              "4\n# x y\n0\t312.4\n2\t312.9\n4\t313.4\n6\t313.9\n1\n# a b m n\n1\t2\t3\t4\n0\n");
}

TEST(CliExchange, ResipyAndR3tExportsWriteTheirElectrodesBesideThem) {
    const TTempFolder folder;
    const TRun run = RunInProcess({"--line", "4", "--array", "pole-dipole forward", "--levels", "1",
                                   "--no-optimise", "--export", "resipy", folder.File("seq.csv"), "--export",
                                   "r3t", folder.File("protocol.dat"), "--remote", "-99999", "0", "0"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"protocol-electrodes.csv", "protocol.dat",
                                                          "seq-electrodes.csv", "seq.csv"}));
    // The remote electrode is written as number 5, one past the 4 real ones, and stands in column
    // a.
    EXPECT_EQ(ReadBytes(folder.File("seq.csv")), "a,b,m,n\n5,1,2,3\n5,2,3,4\n");
    EXPECT_EQ(ReadBytes(folder.File("seq-electrodes.csv")),
              "x,y,z,remote\n0,0,0,False\n1,0,0,False\n2,0,0,False\n3,0,0,False\n-99999,0,0,True\n");
    // After the running number each electrode is a pair: 1 and its number for those on the line, 2
    // and 1 for the remote one. So "2 1 1 1 1 2 1 3" is the row 5,1,2,3 of the ResIPy file.
    EXPECT_EQ(ReadBytes(folder.File("protocol.dat")),
              "2\n1\t2\t1\t1\t1\t1\t2\t1\t3\n2\t2\t1\t1\t2\t1\t3\t1\t4\n");

    const TRun refused = RunInProcess(
        {"--line", "4", "--array", "pole-dipole forward", "--export", "resipy", folder.File("other.csv")});
    EXPECT_EQ(refused.Exit, 2);
    EXPECT_EQ(refused.Err,
              "varanel-cli: --export: quadripole 1 uses a remote electrode (a pole array), which the "
              "resipy export writes as an extra electrode: give its position with --remote X Y Z\n");
    EXPECT_EQ(
        RunInProcess({"--line", "4", "--remote", "1", "x", "0"}).Err,
        "varanel-cli: --remote: \"1 x 0\" is not accepted; give three real numbers with a point as decimal "
        "separator\n");
}

// The r2 file starts with a count and numbers its rows, so the reader has to tell both from
// electrode numbers for the outputs to agree.
TEST(CliExchange, ProtocolsReadBackAsTheQuadripoles) {
    const TTempFolder folder;
    const TRun exported = RunInProcess({"--line", "10", "--levels", "1-2,4-5", "--no-optimise", "--export",
                                        "r2", folder.File("protocol.dat"), "--json"});
    ASSERT_EQ(exported.Exit, 0) << exported.Err;
    const TRun listed = RunInProcess(
        {"--line", "10", "--quadripoles", folder.File("protocol.dat"), "--no-optimise", "--json"});
    ASSERT_EQ(listed.Exit, 0) << listed.Err;
    EXPECT_EQ(listed.Out, exported.Out);
}

TEST(CliExchange, UtmPositionsNeedAnOrigin) {
    const TTempFolder folder;
    std::string table = "Point,Easting,Northing,Elevation\n";
    for (int k = 0; k < 6; ++k) {
        table +=
            "P" + std::to_string(k + 1) + "," + std::to_string(500000 + 2 * k) + ".10,5123456.30,102.35\n";
    }
    const std::string file = folder.Write("utm.csv", table);
    const TRun refused = RunInProcess({"--electrodes-csv", file});
    EXPECT_EQ(refused.Exit, 2);
    // The figures are those of a single-precision float, which moves in steps of 0.5 between
    // 4194304 and 8388608: 5123456.3 lands on 5123456.5.
    EXPECT_NE(refused.Err.find("electrode 1: Y 5123456.300 is held as 5123456.500, 0.200 m off\n"),
              std::string::npos);
    EXPECT_NE(refused.Err.find("subtract an origin, as in --origin 500000 5123400 0\n"), std::string::npos);

    const TRun run = RunInProcess({"--electrodes-csv", file, "--origin", "500000", "5123400", "0", "--json"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // With the origin subtracted, X starts at 500000.10 - 500000 = 0.1 and Y is 5123456.30 -
    // 5123400 = 56.3, small enough to be held without a warning.
    EXPECT_NE(run.Out.find("\"x_offset\":0.1,\"yz_offset\":56.3,"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("\"x_size\":6,\"yz_size\":1,\"electrodes\":6}"), std::string::npos) << run.Out;
}

// Electrode 3 lies half a grid step off in Y and is left out. The other three cannot form a
// dipole-dipole quadripole, which takes four electrodes, so a second warning follows; both leave
// the exit code at 0.
TEST(CliExchange, WarnsAboutPositionsOffTheGrid) {
    const TTempFolder folder;
    const std::string file = folder.Write("line.txt", "1 0 0 0\n2 2 0 0\n3 4 0.5 0\n4 6 0 0\n");
    const TRun run = RunInProcess({"--electrodes-csv", file, "--yz-size", "1"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(
        run.Err,
        "varanel-cli: warning: electrode 3 is 0.000 m off the grid in X and 0.500 m in Y, nearest "
        "node (4.00, 0.00); the arrays leave it out\n"
        "varanel-cli: warning: the dipole-dipole array at levels 1 forms no quadripole on the 3 electrodes "
        "on the grid; give more electrodes or shallower levels\n");
}

TEST(CliExchange, RefusesOptionValues) {
    EXPECT_EQ(
        RunInProcess({"--line", "4", "--export", "svg", "x"}).Err,
        "varanel-cli: --export: \"svg\" is not accepted; give pygimli, r2, resipy, r3t or csv and a file\n");
    EXPECT_EQ(
        RunInProcess({"--line", "4", "--origin", "1", "2", "x"}).Err,
        "varanel-cli: --origin: \"1 2 x\" is not accepted; give three real numbers with a point as decimal "
        "separator\n");
}
