#include "CliRunSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TQuad = std::array<int, 4>;

// A GPS table of a 48-electrode line 2.5 m apart at a 30 degree bearing in UTM, with a point name
// column: electrode 18 is missing and, when asked, the rows stand in a scrambled order.
std::string GpsTableWithGap(const std::string& header, const std::string& prefix, bool scrambled = true) {
    std::vector<std::string> rows;
    for (int k = 1; k <= 48; ++k) {
        if (k == 18) {
            continue;
        }
        const double along = 2.5 * (k - 1);
        std::ostringstream row;
        row.precision(3);
        row << std::fixed << prefix << k << "," << 512200.0 + along * 0.5 << ","
            << 5412200.0 + along * std::sqrt(0.75) << "," << 100.0 + 0.1 * k;
        rows.push_back(row.str());
    }
    std::string text = header + "\n";
    for (size_t k = 0; k < rows.size(); ++k) {
        text += rows[scrambled ? (k * 17) % rows.size() : k] + "\n";
    }
    return text;
}

// The quadripoles a run writes, as a set.
std::set<TQuad> PlannedQuadripoles(const TTempFolder& folder, std::vector<std::string> arguments) {
    const std::string file = folder.File("q.txt");
    arguments.insert(arguments.end(), {"--levels", "1-4", "--sections", "quadripoles", "--output", file});
    const TRun run = RunInProcess(arguments);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    std::istringstream lines(ReadBytes(file));
    std::string line;
    std::getline(lines, line);
    std::set<TQuad> quadripoles;
    int index = 0;
    TQuad q{};
    while (lines >> index >> q[0] >> q[1] >> q[2] >> q[3]) {
        quadripoles.insert(q);
    }
    return quadripoles;
}

} // namespace

// Point names place each row by its number whatever the order; the missing point leaves its node
// empty, which the fit names, and the plan is that of the same table numbered in order.
TEST(CliReaders, PointNamesNumberTheElectrodes) {
    const TTempFolder folder;
    const std::string ordered = folder.Write("ordered.csv", GpsTableWithGap("number,x,y,z", "", false));
    const std::set<TQuad> expected =
        PlannedQuadripoles(folder, {"--electrodes-csv", ordered, "--origin", "512000", "5412000", "0"});
    ASSERT_GT(expected.size(), 100U);
    EXPECT_TRUE(std::none_of(expected.begin(), expected.end(),
                             [](const TQuad& q) { return std::find(q.begin(), q.end(), 18) != q.end(); }));
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [](const TQuad& q) { return std::find(q.begin(), q.end(), 48) != q.end(); }));
    for (const auto& [header, prefix] : {std::pair{"Point ID,Easting,Northing,Ortho. Height", "E"},
                                         std::pair{"Pt,X,Y,Z", ""}, std::pair{"Station,E,N,Alt", "ST-"}}) {
        const std::string table = folder.Write("gps.csv", GpsTableWithGap(header, prefix));
        const std::vector<std::string> arguments{"--electrodes-csv", table,     "--origin",
                                                 "512000",           "5412000", "0"};
        EXPECT_EQ(PlannedQuadripoles(folder, arguments), expected) << header;
        const TRun run = RunInProcess(arguments);
        EXPECT_NE(run.Err.find("a straight line of 48 nodes 2.500 m apart"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("varanel-cli: node 18 has no electrode\n"), std::string::npos) << run.Err;
    }
}

// Two rows of one point are refused with both their lines; nothing is written.
TEST(CliReaders, RefusesAPointListedTwice) {
    const TTempFolder folder;
    const std::string table =
        folder.Write("twice.csv", "Name,E,N,H\nE1,0,0,0\nE2,1,0,0\nE3,2,0,0\nE2,3,0,0\n");
    const TRun run = RunInProcess({"--electrodes-csv", table, "--output", folder.File("out.txt")});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_NE(run.Err.find("line 5: electrode 2 is listed a second time, first on line 3"), std::string::npos)
        << run.Err;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"twice.csv"});
}

// A remote electrode on an electrode of the survey, or both remote electrodes at one point, is refused
// with the reason; a remote position away from the survey is written.
TEST(CliRemote, RefusesARemoteOnTheSurveyOrBothAtOnePoint) {
    const TTempFolder folder;
    const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases{
        {"complete pole-pole",
         {"0", "0", "0"},
         "the remote current electrode would stand at (0, 0, 0), on electrode 1"},
        {"complete pole-pole",
         {"-4", "0", "0"},
         "the remote potential electrode would stand at (4, 0, 0), on electrode 5"},
        {"complete pole-pole",
         {"0", "50", "0"},
         "the remote current and potential electrodes would both stand at (0, 50, 0)"},
        {"pole-dipole forward",
         {"2", "0", "0"},
         "the remote current electrode would stand at (2, 0, 0), on electrode 3"},
        {"pole-dipole forward", {"0", "50", "0"}, ""},
        {"complete pole-pole", {"-500", "0", "0"}, ""}};
    for (const auto& [array, remote, refusal] : cases) {
        const std::string exported = folder.File("r.csv");
        const TRun run = RunInProcess({"--line", "10", "--array", array, "--levels", "1-2", "--export",
                                       "resipy", exported, "--remote", remote[0], remote[1], remote[2]});
        if (refusal.empty()) {
            EXPECT_EQ(run.Exit, 0) << run.Err;
            continue;
        }
        EXPECT_EQ(run.Exit, 2) << array << " " << remote[0];
        EXPECT_EQ(run.Err.find("varanel-cli: --export: " + refusal), 0U) << run.Err;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
    }
}

// The remote position is compared with the electrodes in the export's frame: real coordinates for a
// grid with an origin, where the local (0, 0, 0) of electrode 1 is a point far from the survey.
TEST(CliRemote, ComparesTheRemoteWithTheElectrodesInTheExportsFrame) {
    const TTempFolder folder;
    for (const auto& [x, y, refused] : {std::tuple{"1000", "2000", true}, std::tuple{"0", "0", false}}) {
        const TRun run = RunInProcess({"--grid", "4", "2", "--origin", "1000", "2000", "0", "--array",
                                       "pole-dipole forward", "--levels", "1-2", "--export", "resipy",
                                       folder.File("r.csv"), "--remote", x, y, "0"});
        EXPECT_EQ(run.Exit, refused ? 2 : 0) << x << ": " << run.Err;
        EXPECT_EQ(run.Err.find("on electrode 1 of the survey") != std::string::npos, refused) << run.Err;
    }
}

// A pyGIMLi export read back gives the same positions, elevations of a surface line and depths of
// boreholes alike, so that a second export repeats the first byte for byte.
TEST(CliReaders, PygimliRoundTripKeepsElevationsAndDepths) {
    const TTempFolder folder;
    std::string line = "#\tX\tY\tZ\n";
    std::string boreholes = line;
    for (int k = 1; k <= 12; ++k) {
        line += std::to_string(k) + "\t" + std::to_string(2 * (k - 1)) + "\t0\t" +
                std::to_string(108.8 - 0.25 * k) + "\n";
        boreholes += std::to_string(k) + "\t" + std::to_string(k <= 6 ? 0 : 5) + "\t0\t" +
                     std::to_string((k - 1) % 6 + 1) + "\n";
    }
    for (const auto& [name, text, extra] :
         {std::tuple{"line", line, std::vector<std::string>{}},
          std::tuple{"boreholes", boreholes, std::vector<std::string>{"--borehole"}}}) {
        std::vector<std::string> first{"--electrodes",
                                       folder.Write(std::string(name) + ".txt", text),
                                       "--levels",
                                       "1-2",
                                       "--export",
                                       "pygimli",
                                       folder.File("first.ohm")};
        std::vector<std::string> second{"--quadripoles", folder.File("first.ohm"),
                                        "--no-optimise", "--export",
                                        "pygimli",       folder.File("second.ohm")};
        first.insert(first.end(), extra.begin(), extra.end());
        second.insert(second.end(), extra.begin(), extra.end());
        const TRun written = RunInProcess(first);
        ASSERT_EQ(written.Exit, 0) << written.Err;
        const TRun reread = RunInProcess(second);
        ASSERT_EQ(reread.Exit, 0) << reread.Err;
        EXPECT_EQ(ReadBytes(folder.File("second.ohm")), ReadBytes(folder.File("first.ohm"))) << name;
    }
}

// Refusals name their real cause: the limit a count passes, a count below the lines that follow,
// and how many faulty lines go unlisted.
TEST(CliReaders, RefusalsNameTheRealCause) {
    const TTempFolder folder;
    const auto lines = [](int count, const std::string& line) {
        std::string text;
        for (int k = 0; k < count; ++k) {
            text += line;
        }
        return text;
    };
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"--electrodes-csv", "x,y,z\n" + lines(2000, "1,0,0\n"),
         "line 2001: a table without a number column holds at most 1999 electrodes, numbered 1 to 1999 in "
         "line "
         "order"},
        {"--quadripoles", "1000000000000\n1 1 2 3 4\n",
         "the list holds 1000000000000 quadripoles; a sequence holds at most 16000"},
        {"--quadripoles", "2147483648\n1 1 2 3 4\n",
         "the list holds 2147483648 quadripoles; a sequence holds at most 16000"},
        {"--quadripoles", "1\n1 1 2 3 4\n2 2 3 4 5\n",
         "line 1: the count is 1, but 2 measurement lines follow it"},
        {"--quadripoles", "a,b,m,n\n" + lines(2000, "x\n"),
         "\nvaranel-cli: --quadripoles: \"FILE\": and 1,990 more\n"}};
    for (const auto& [option, text, problem] : cases) {
        const std::string file = folder.Write("in.txt", text);
        std::vector<std::string> arguments{option, file};
        if (option == "--quadripoles") {
            arguments.insert(arguments.end(), {"--line", "10"});
        }
        const TRun run = RunInProcess(arguments);
        EXPECT_EQ(run.Exit, 2);
        std::string expected = problem;
        if (const size_t at = expected.find("FILE"); at != std::string::npos) {
            expected.replace(at, 4, file);
        }
        EXPECT_NE(run.Err.find(expected), std::string::npos) << run.Err;
    }
}

// Electrodes all at one point are refused; a survey on which the array forms no quadripole is still
// planned and written, with a warning that names the cause.
TEST(CliReaders, NamesWhyNoQuadripoleCanBeFormed) {
    const TTempFolder folder;
    const std::string same = folder.Write("same.csv", "x,y,z\n5,5,0\n5,5,0\n5,5,0\n5,5,0\n");
    const TRun point = RunInProcess({"--electrodes-csv", same, "--output", folder.File("p.txt")});
    EXPECT_EQ(point.Exit, 2);
    EXPECT_EQ(point.Err,
              "varanel-cli: --electrodes-csv: all 4 electrodes stand at one point (5, 5, 0); a survey "
              "needs electrodes at different places\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"same.csv"});

    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--line", "3"},
         "the dipole-dipole array at levels 1 forms no quadripole on the 3 electrodes on the grid"},
        {{"--line", "6", "--levels", "5-6,8"},
         "the dipole-dipole array at levels 5-6,8 forms no quadripole on the 6 electrodes on the grid"},
        {{"--line", "4"}, ""}};
    for (const auto& [arguments, warning] : cases) {
        const TRun run = RunInProcess(arguments);
        EXPECT_EQ(run.Exit, 0) << run.Err;
        EXPECT_EQ(run.Err, warning.empty() ? ""
                                           : "varanel-cli: warning: " + warning +
                                                 "; give more electrodes or shallower levels\n");
    }
}
