/*
 * Runs the command line inside the test process and checks what it does with electrode positions:
 * fitting a grid to scattered ones, leaving out those too far from a node, and splitting a long
 * line into rolls of a cable. Each run gets its input files and output names from a temporary
 * folder, then its exit code, its two streams and the files it wrote are compared with expected
 * text. Most inputs come from one generator of scattered lines, so a run on measured positions can
 * be held against the same line given by its electrode count.
 */
#include "CliRunSupport.h"
#include "TempFolder.h"
#include "files/RollAlongFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A line of `count` electrodes 2.5 m apart at 30 degrees, with up to 2 cm of scatter and a slope,
// written "number x y z" after the given header.
std::string ScatteredLine(int count, const std::string& header, char separator) {
    // Fixed notation makes the precision count decimals, so coordinates are written to the
    // millimetre. In the default notation, 3 would mean significant digits and 708.66 would shrink
    // to 709.
    std::ostringstream text;
    text.precision(3);
    text << std::fixed << header;
    for (int k = 0; k < count; ++k) {
        const double along = 2.5 * k;
        // The remainder runs from 0 to 8, so the scatter runs from -0.02 to 0.02 m in steps of 5
        // mm and is the same on every run. For k = 0 it is -0.02, which puts electrode 1 at
        // 699.980, 200.020.
        const double scatter = ((k * 37) % 9 - 4) * 0.005;
        text << k + 1 << separator << 700.0 + along * std::cos(0.5236) + scatter << separator
             << 200.0 + along * std::sin(0.5236) - scatter << separator << 10.0 + 0.2 * k << "\n";
    }
    return text.str();
}

// The quadripole section of a run's sequence file.
std::string Quadripoles(const TTempFolder& folder, std::vector<std::string> arguments) {
    // A further call in the same folder writes to the same name, so the bytes are returned before
    // the next run replaces them.
    const std::string file = folder.File("q.txt");
    arguments.insert(arguments.end(), {"--levels", "1-6", "--sections", "quadripoles", "--output", file});
    const TRun run = RunInProcess(arguments);
    // ASSERT_EQ needs a function that returns void, so a failed run is recorded here and the
    // function goes on to read the file.
    EXPECT_EQ(run.Exit, 0) << run.Err;
    return ReadBytes(file);
}

} // namespace

// A scattered line at 30 degrees that grid inference refuses is fitted, from a sequence file or from a
// position table, and planned as the exact line; the run says so and how far each electrode stands
// from its node.
TEST(CliGeometry, FitsTheGridOfAScatteredObliqueLine) {
    const TTempFolder folder;
    const std::string file = folder.Write("noisy.txt", ScatteredLine(24, "#\tX\tY\tZ\n", '\t'));
    const std::string csv = folder.Write("noisy.csv", ScatteredLine(24, "id,x,y,z\n", ','));
    const std::string exact = Quadripoles(folder, {"--line", "24"});
    // Without this check, runs that all produced nothing would compare equal below and the test
    // would pass.
    ASSERT_NE(exact, "");
    // The scattered positions differ from the exact line, so equal text also shows that this
    // section carries electrode numbers and no coordinates.
    EXPECT_EQ(Quadripoles(folder, {"--electrodes", file}), exact);
    EXPECT_EQ(Quadripoles(folder, {"--electrodes-csv", csv}), exact);

    const TRun run = RunInProcess({"--electrodes", file});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the stream begins with this text. The bearing is counted from north: 90 - 30 = 60 degrees.
    // The text stops inside the distance of electrode 1, which leaves its digits open.
    EXPECT_EQ(
        run.Err.rfind("varanel-cli: the grid was fitted to the electrode positions: a straight line of 24 "
                      "nodes 2.500 m apart, X at bearing 60.0 degrees\n"
                      "varanel-cli: electrode 1 is 0.",
                      0),
        0U)
        << run.Err;
    EXPECT_NE(run.Err.find("varanel-cli: electrode 24 is 0.0"), std::string::npos) << run.Err;

    // The export of a line gives the profile distance along it.
    const std::string exported = folder.File("line.dat");
    ASSERT_EQ(RunInProcess({"--electrodes-csv", csv, "--export", "pygimli", exported}).Exit, 0);
    std::istringstream electrodes(ReadBytes(exported));
    std::string line;
    std::vector<double> profile;
    while (std::getline(electrodes, line) && profile.size() < 24) {
        // The lines that contain a tab are taken as positions, and the loop stops after 24 so that
        // later tables are not read. std::stod converts the number before the first tab and would
        // throw on a line that starts with other text.
        if (line.find('\t') != std::string::npos) {
            profile.push_back(std::stod(line));
        }
    }
    ASSERT_EQ(profile.size(), 24U);
    EXPECT_EQ(profile[0], 0.0);
    // The 23 gaps of 2.5 m give 57.5 m. The margin of 0.05 m leaves room for the scatter at both
    // ends.
    EXPECT_NEAR(profile[23], 57.5, 0.05);
}

// An electrode moved 0.8 m off the line, further from its node than the tolerance, is named with its distance
// and left out; a wider tolerance keeps it.
TEST(CliGeometry, ReportsElectrodesOffTheirNode) {
    const TTempFolder folder;
    std::string table = ScatteredLine(12, "id,x,y,z\n", ',');
    // Electrode 5 has k = 4 and no scatter, so it stood at 708.660, 205.000. The move of -0.400
    // and 0.693 is 0.8 m long and at right angles to the line, so its place along the line is
    // unchanged.
    const std::string moved = "5,708.260,205.693,10.8\n";
    // The replaced range starts after the newline before row 5 and includes the newline that ends
    // it, which is why the new row brings its own. Searching for the newline as well keeps a 5
    // inside another field from matching.
    table.replace(table.find("\n5,") + 1, table.find("\n6,") - table.find("\n5,"), moved);
    const std::string file = folder.Write("moved.csv", table);
    const TRun run = RunInProcess({"--electrodes-csv", file, "--json"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_NE(run.Err.find("varanel-cli: electrode 5 is 0.79"), std::string::npos) << run.Err;
    // The limit is a fraction of the fitted spacing: 0.25 x 2.5 m = 0.625 m, less than the 0.79 m
    // of this electrode.
    EXPECT_NE(
        run.Err.find(" m from its node (5, 1), more than the 0.625 m allowed; the arrays leave it out\n"),
        std::string::npos)
        << run.Err;
    EXPECT_NE(run.Out.find("\"electrodes\":11}"), std::string::npos) << run.Out;

    // With 0.49 the limit is 0.49 x 2.5 = 1.225 m, so the same electrode stays in.
    const TRun lenient = RunInProcess({"--electrodes-csv", file, "--snap-tolerance", "0.49", "--json"});
    EXPECT_EQ(lenient.Err.find("leave it out"), std::string::npos) << lenient.Err;
}

// The rolls are written beside the output file in the cable's own numbers, with a summary.
TEST(CliGeometry, WritesOneSequenceFilePerRoll) {
    const TTempFolder folder;
    const TRun run = RunInProcess({"--line", "60", "--levels", "1-8", "--cable", "48", "--roll", "12",
                                   "--output", folder.File("line.txt")});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // The whole listing is compared, so a file under the plain name line.txt would fail the test
    // as well.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"line-roll01.txt", "line-roll02.txt"}));
    // A cable of 48 moved by 12 reaches the end of 60 electrodes in (60 - 48) / 12 + 1 = 2 rolls.
    EXPECT_EQ(run.Out.rfind("Roll-along: 2 rolls of 48 electrodes moved by 12\n"
                            "Roll 1: electrodes 1 to 48, ",
                            0),
              0U)
        << run.Out;
    EXPECT_NE(run.Out.find("Requested quadripoles that fit in no roll: 0\n"), std::string::npos);
    const std::string second = ReadBytes(folder.File("line-roll02.txt"));
    // Roll 2 covers electrodes 13 to 60 of the line. They are renumbered 1 to 48 but keep their
    // place on the line, so at 1 m spacing X runs from 12 to 59.
    EXPECT_EQ(second.rfind("#\tX\tY\tZ\r\n1\t12.00\t0.00\t0.00\r\n", 0), 0U) << second;
    EXPECT_NE(second.find("\n48\t59.00\t0.00\t0.00\r\n#\tA\tB\tM\tN\r\n"), std::string::npos) << second;

    // The roll number goes before the last extension of the file name, and a dot in a folder name
    // does not count as one. It is padded to the digits of the roll count, with two at least: 3 of
    // 5 gives 03, 1 of 100 gives 001. A count of 1952 is reached by 1999 electrodes on a cable of
    // 48 moved by 1.
    EXPECT_EQ(RollFileName("a/b.c/line", 3, 5), "a/b.c/line-roll03");
    EXPECT_EQ(RollFileName("survey.seq.txt", 12, 99), "survey.seq-roll12.txt");
    EXPECT_EQ(RollFileName("r.txt", 1, 100), "r-roll001.txt");
    EXPECT_EQ(RollFileName("r.txt", 1952, 1952), "r-roll1952.txt");
}

TEST(CliGeometry, RefusesOptionValues) {
    // The two snap tolerances are both given with --line, where the option does not apply. The
    // value 0.5 is refused for its range and 0.3 for its use, so the range is checked first.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--line", "60", "--cable", "48"}, "varanel-cli: --cable: give --cable E and --roll R together\n"},
        {{"--line", "60", "--cable", "48", "--roll", "49"},
         "varanel-cli: --roll: \"49\" is not accepted; give a number of electrodes from 1 to the 48 of the "
         "cable\n"},
        {{"--line", "60", "--cable", "48", "--roll", "12", "--json"},
         "varanel-cli: --json: roll-along (--cable and --roll) does not apply --json; it writes the rolls' "
         "sequence files and a text summary. Leave --json out, or plan the line without --cable and "
         "--roll\n"},
        {{"--line", "6", "--snap-tolerance", "0.5"},
         "varanel-cli: --snap-tolerance: \"0.5\" is not accepted; give a fraction of the spacing from 0.01 "
         "to "
         "0.49, as in 0.25\n"},
        {{"--line", "6", "--snap-tolerance", "0.3"},
         "varanel-cli: --snap-tolerance: applies only to surveyed positions (--electrodes-csv)\n"},
        {{"--line", "6", "--no-optimise", "--avoid-polarisation"},
         "varanel-cli: --avoid-polarisation: does not apply with --no-optimise, which keeps the generated "
         "order\n"},
        {{"--line", "6", "--no-optimise", "--polarisation-window", "30"},
         "varanel-cli: --polarisation-window: does not apply with --no-optimise, which keeps the generated "
         "order\n"},
        {{"--line", "6", "--remote", "0", "0", "0"}, "varanel-cli: --remote: applies only with --export\n"},
    };
    for (const auto& [arguments, error] : cases) {
        const TRun run = RunInProcess(arguments);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Err, error);
    }
}
