/*
 * Checks that surveyed electrode positions survive the way through the program into each export
 * format and through a saved sequence. SurveyedLayout makes the positions, PositionTable turns
 * them into the input file, and ExportAll runs the program once and gathers all the exports. The
 * Check functions then parse each text and compare it with the same points, either as real
 * coordinates or as a profile of distance and elevation. Throughout, electrode n is points[n - 1],
 * because the table numbers its rows from 1 in the order of the points.
 */
#include "CliRunSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A surveyed position, real coordinates.
struct TPoint {
    double E = 0.0;
    double N = 0.0;
    double H = 0.0;
};

// Electrodes 1.. in rows of `columns`, `spacing` apart along a bearing of 30 degrees from east, with a
// few millimetres to 2 cm of scatter and 5 m of relief, in UTM coordinates.
std::vector<TPoint> SurveyedLayout(int columns, int rows, double spacing) {
    std::vector<TPoint> points;
    // 0.5236 is 30 degrees in radians.
    const double c = std::cos(0.5236);
    const double s = std::sin(0.5236);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int k = row * columns + column;
            // The scatter comes from the electrode's index, so each run gets the same layout. The
            // remainder of 9 gives -0.016 to 0.016 m along the row and the remainder of 7 below
            // gives -0.015 to 0.015 m across it. Electrode 1 (k = 0) is shifted by -0.016 and
            // -0.015.
            const double along = spacing * column + ((k * 37) % 9 - 4) * 0.004;
            const double across = spacing * row + ((k * 11) % 7 - 3) * 0.005;
            // Turns the row by the bearing and moves it to the map position. Rounding to whole
            // millimetres makes the points equal to what PositionTable prints with three decimals,
            // so the checks compare against exactly what the program was given.
            const double e = std::round((512231.0 + along * c - across * s) * 1000.0) / 1000.0;
            const double n = std::round((5412244.0 + along * s + across * c) * 1000.0) / 1000.0;
            const double h = std::round((100.0 + 5.0 * std::sin(0.1 * column) + 0.3 * row) * 1000.0) / 1000.0;
            points.push_back({e, n, h});
        }
    }
    return points;
}

std::string PositionTable(const std::vector<TPoint>& points) {
    std::string text = "id,east,north,elevation\n";
    for (size_t k = 0; k < points.size(); ++k) {
        char line[128];
        std::snprintf(line, sizeof line, "%zu,%.3f,%.3f,%.3f\n", k + 1, points[k].E, points[k].N,
                      points[k].H);
        text += line;
    }
    return text;
}

// The distance of each electrode from electrode 1, electrode to electrode, horizontally.
std::vector<double> ProfileDistances(const std::vector<TPoint>& points) {
    std::vector<double> distances{0.0};
    for (size_t k = 1; k < points.size(); ++k) {
        // Adds up the steps between neighbours instead of measuring straight from electrode 1.
        // With the scatter across the line the sum is slightly longer than the straight distance.
        // Elevation is left out.
        distances.push_back(distances.back() +
                            std::hypot(points[k].E - points[k - 1].E, points[k].N - points[k - 1].N));
    }
    return distances;
}

// A separator at the end adds no empty field, so a file that ends in a line feed gives exactly its
// lines. Empty fields in between are kept, and a carriage return at the end of a field is removed,
// which lets files with either line ending compare alike.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(text);
    for (std::string field; std::getline(stream, field, separator);) {
        if (!field.empty() && field.back() == '\r') {
            field.pop_back();
        }
        fields.push_back(field);
    }
    return fields;
}

// The tolerance for positions and distances, in metres; the surveyed values carry three decimals.
constexpr double Millimetre = 0.001;

// The CSV table: each electrode's E, N, H, and on a line its distance along the profile.
void CheckCsv(const std::string& text, const std::vector<TPoint>& points, bool line) {
    const std::vector<std::string> rows = Split(text, '\n');
    const std::vector<std::string> header = Split(rows[0], ',');
    std::map<std::string, size_t> column;
    for (size_t k = 0; k < header.size(); ++k) {
        // Columns are found by their heading, so their order in the table does not matter here.
        column[header[k]] = k;
    }
    // Only a line has a distance along its profile; a grid's table must not have the column at
    // all.
    ASSERT_EQ(column.count("distance_A"), line ? 1U : 0U) << rows[0];
    const std::vector<double> distances = ProfileDistances(points);
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> fields = Split(rows[r], ',');
        for (const std::string role : {"A", "B", "M", "N"}) {
            // The role's own column holds the electrode number, counted from 1. X, Y and Z
            // followed by the role hold that electrode's coordinates.
            const TPoint& p = points[std::stoul(fields[column[role]]) - 1];
            EXPECT_NEAR(std::stod(fields[column["X" + role]]), p.E, Millimetre) << rows[r];
            EXPECT_NEAR(std::stod(fields[column["Y" + role]]), p.N, Millimetre) << rows[r];
            EXPECT_NEAR(std::stod(fields[column["Z" + role]]), p.H, Millimetre) << rows[r];
            if (line) {
                const double distance = distances[std::stoul(fields[column[role]]) - 1];
                EXPECT_NEAR(std::stod(fields[column["distance_" + role]]), distance, Millimetre) << rows[r];
            }
        }
    }
}

// pyGIMLi's electrode lines: the profile of a line (distance, elevation), the real positions of a grid.
void CheckPygimli(const std::string& text, const std::vector<TPoint>& points, bool line) {
    const std::vector<std::string> lines = Split(text, '\n');
    ASSERT_EQ(std::stoul(lines[0]), points.size());
    EXPECT_EQ(lines[1], line ? "# x y" : "# x y z");
    const std::vector<double> distances = ProfileDistances(points);
    for (size_t k = 0; k < points.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[2 + k], '\t');
        if (line) {
            ASSERT_EQ(fields.size(), 2U);
            EXPECT_NEAR(std::stod(fields[0]), distances[k], Millimetre) << lines[2 + k];
            EXPECT_NEAR(std::stod(fields[1]), points[k].H, Millimetre) << lines[2 + k];
        } else {
            ASSERT_EQ(fields.size(), 3U);
            EXPECT_NEAR(std::stod(fields[0]), points[k].E, Millimetre) << lines[2 + k];
            EXPECT_NEAR(std::stod(fields[1]), points[k].N, Millimetre) << lines[2 + k];
            EXPECT_NEAR(std::stod(fields[2]), points[k].H, Millimetre) << lines[2 + k];
        }
    }
}

// ResIPy's electrode file, electrode k on line k: the profile of a line (distance, 0, elevation), the
// real positions of a grid.
void CheckResipy(const std::string& text, const std::vector<TPoint>& points, bool line) {
    const std::vector<std::string> lines = Split(text, '\n');
    // One heading and one row for each electrode; an extra row for a remote electrode would fail
    // here.
    ASSERT_EQ(lines.size(), points.size() + 1);
    const std::vector<double> distances = ProfileDistances(points);
    for (size_t k = 0; k < points.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[1 + k], ',');
        // For a line the point is reused to hold the profile: distance in E, 0 in N and the
        // elevation in H.
        const TPoint expected = line ? TPoint{distances[k], 0.0, points[k].H} : points[k];
        EXPECT_NEAR(std::stod(fields[0]), expected.E, Millimetre) << lines[1 + k];
        EXPECT_NEAR(std::stod(fields[1]), expected.N, Millimetre) << lines[1 + k];
        EXPECT_NEAR(std::stod(fields[2]), expected.H, Millimetre) << lines[1 + k];
    }
}

// R3t's electrode file: real positions, each the position of one electrode of the table.
void CheckR3t(const std::string& text, const std::vector<TPoint>& points) {
    const std::vector<std::string> lines = Split(text, '\n');
    ASSERT_EQ(lines.size(), points.size() + 1);
    // The order of the rows is not assumed, so each row is searched among all points. Electrodes
    // lie about 2.5 m apart, far more than the tolerance, so a row can mark one point at most.
    // With as many rows as points, all can be marked only if each row matches a different
    // electrode.
    std::vector<bool> found(points.size(), false);
    for (size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[k], ',');
        const TPoint read{std::stod(fields[0]), std::stod(fields[1]), std::stod(fields[2])};
        for (size_t p = 0; p < points.size(); ++p) {
            if (std::abs(read.E - points[p].E) < Millimetre && std::abs(read.N - points[p].N) < Millimetre &&
                std::abs(read.H - points[p].H) < Millimetre) {
                found[p] = true;
            }
        }
    }
    EXPECT_EQ(found, std::vector<bool>(points.size(), true));
}

// What one run exported. Resipy and R3t hold the electrode files written beside those exports, not
// the quadripoles; Points is the list from --json --points.
struct TExports {
    std::string Csv;
    std::string Pygimli;
    std::string Resipy;
    std::string R3t;
    nlohmann::json Points;
};

// Adds the same levels and exports to whatever electrode source the caller gives, so the results
// of two calls can be compared text by text.
TExports ExportAll(const TTempFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.end(),
                     {"--levels", "1-4", "--export", "csv", folder.File("t.csv"), "--export", "pygimli",
                      folder.File("g.ohm"), "--export", "resipy", folder.File("r.csv"), "--export", "r3t",
                      folder.File("p.dat"), "--json", "--points"});
    const TRun run = RunInProcess(arguments);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    // The electrode files take the name given to --export without its extension, plus
    // "-electrodes.csv": p.dat leads to p-electrodes.csv.
    return {ReadBytes(folder.File("t.csv")), ReadBytes(folder.File("g.ohm")),
            ReadBytes(folder.File("r-electrodes.csv")), ReadBytes(folder.File("p-electrodes.csv")),
            nlohmann::json::parse(run.Out)["points"]};
}

// Every quadripole's K is the same in the CSV table as in --json --points.
void CheckOneK(const TExports& exports) {
    const std::vector<std::string> rows = Split(exports.Csv, '\n');
    ASSERT_EQ(rows.size(), exports.Points.size() + 1);
    for (size_t r = 1; r < rows.size(); ++r) {
        // K is the field at index 17, counted from 0. The tolerance is relative, since K differs
        // widely between quadripoles. Row r goes with Points[r - 1], which also requires both
        // lists to be in the same order.
        const double k = std::stod(Split(rows[r], ',')[17]);
        EXPECT_NEAR(k, exports.Points[r - 1]["k"].get<double>(), 1e-9 * std::abs(k)) << rows[r];
    }
}

// Brings the layout near zero: electrode 1 at about 512231, 5412244 becomes about 31, 44. The
// exports must still give the full coordinates, so the program has to add the origin back.
const std::vector<std::string> Origin{"--origin", "512200", "5412200", "0"};

} // namespace

// Each export writes one frame: the CSV the real positions (and the distance along a line), the 2-D
// formats of a line its profile, the 3-D formats real coordinates.
TEST(CliExportFrames, EveryExportReadsBackToTheSurveyedPositions) {
    // Both layouts have 24 electrodes; the single row is exported as a line, the 4 rows of 6 as a
    // grid.
    for (const auto& [columns, rows] : {std::pair{24, 1}, std::pair{6, 4}}) {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        const TTempFolder folder;
        const std::vector<TPoint> points = SurveyedLayout(columns, rows, 2.5);
        std::vector<std::string> arguments{"--electrodes-csv",
                                           folder.Write("gps.csv", PositionTable(points))};
        arguments.insert(arguments.end(), Origin.begin(), Origin.end());
        const TExports exports = ExportAll(folder, arguments);
        const bool line = rows == 1;
        CheckCsv(exports.Csv, points, line);
        CheckPygimli(exports.Pygimli, points, line);
        CheckResipy(exports.Resipy, points, line);
        CheckR3t(exports.R3t, points);
        CheckOneK(exports);
    }
}

// Saved with --output, the positions go beside the sequence file; read back with it, they give the
// same exports and K.
TEST(CliExportFrames, SavedPositionsReopenToTheSameSurvey) {
    const TTempFolder folder;
    const std::vector<TPoint> points = SurveyedLayout(24, 1, 2.5);
    std::vector<std::string> arguments{"--electrodes-csv", folder.Write("gps.csv", PositionTable(points)),
                                       "--output", folder.File("line.txt")};
    arguments.insert(arguments.end(), Origin.begin(), Origin.end());
    const TExports before = ExportAll(folder, arguments);

    const std::vector<std::string> saved = Split(ReadBytes(folder.File("line-positions.csv")), '\n');
    // The origin, the heading and 24 electrodes.
    ASSERT_EQ(saved.size(), 26U);
    EXPECT_EQ(saved[0], "# origin,512200,5412200,0");
    EXPECT_EQ(saved[1], "electrode,E,N,H");
    // Electrode 1 as surveyed, to the last digit.
    const std::vector<std::string> written = Split(saved[2], ',');
    const std::vector<std::string> typed = Split(Split(PositionTable(points), '\n')[1], ',');
    ASSERT_EQ(written.size(), 4U);
    for (size_t k = 0; k < written.size(); ++k) {
        EXPECT_EQ(std::stod(written[k]), std::stod(typed[k])) << saved[2];
    }
    // The eastings all begin with 512, so its absence shows that the sequence file itself carries
    // no real coordinates; they are only in the file beside it.
    EXPECT_EQ(ReadBytes(folder.File("line.txt")).find("512"), std::string::npos);

    const TTempFolder again;
    // Neither the table nor --origin is given again: both have to come from the positions file
    // found beside line.txt. The exports go to a second folder, which leaves the saved pair
    // untouched.
    const TExports after = ExportAll(again, {"--electrodes", folder.File("line.txt")});
    EXPECT_EQ(after.Csv, before.Csv);
    EXPECT_EQ(after.Pygimli, before.Pygimli);
    EXPECT_EQ(after.Resipy, before.Resipy);
    EXPECT_EQ(after.R3t, before.R3t);
    EXPECT_EQ(after.Points, before.Points);
    const TRun run = RunInProcess({"--electrodes", folder.File("line.txt")});
    EXPECT_NE(run.Err.find("varanel-cli: the surveyed positions of 24 electrodes were read from \"" +
                           folder.File("line-positions.csv") + "\"\n"),
              std::string::npos)
        << run.Err;
}

// A positions file that does not belong to the sequence file is refused with the reason; the file
// opens with its nominal nodes.
TEST(CliExportFrames, RefusesPositionsThatDoNotMatch) {
    // Each pair is a positions file and the reason it must be refused for. The sequence has 6
    // electrodes, so number 7 is unknown. The other files place electrode 1 twice, separate two
    // values with a semicolon, and leave out the origin line.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"# origin,0,0,0\nelectrode,E,N,H\n1,0,0,0\n7,3,0,0\n",
         "it places electrode 7, which the sequence file does not have"},
        {"# origin,0,0,0\nelectrode,E,N,H\n1,0,0,0\n1,1,0,0\n", "line 4: electrode 1 is placed twice"},
        {"# origin,0,0,0\nelectrode,E,N,H\n1,0;0,0\n",
         "line 3: give an electrode number from 1 to 1999 and its E, N and H, separated by commas"},
        {"electrode,E,N,H\n1,0,0,0\n", "line 1: give the origin as \"# origin,E,N,H\""},
    };
    for (const auto& [companion, reason] : cases) {
        const TTempFolder folder;
        const std::string file = folder.File("line.txt");
        ASSERT_EQ(RunInProcess({"--line", "6", "--output", file}).Exit, 0);
        // The name ties the two files together: line.txt looks for line-positions.csv in its own
        // folder. It is written after the sequence is saved.
        folder.Write("line-positions.csv", companion);
        const TRun run =
            RunInProcess({"--electrodes", file, "--levels", "1", "--export", "csv", folder.File("t.csv")});
        // A refused positions file is only reported; the run itself still succeeds.
        EXPECT_EQ(run.Exit, 0) << run.Err;
        EXPECT_NE(run.Err.find("varanel-cli: the surveyed positions in \"" +
                               folder.File("line-positions.csv") + "\" are not used: " + reason +
                               "; the electrodes stand on their nominal nodes\n"),
                  std::string::npos)
            << run.Err;
        // Read now, because the run below writes to the same t.csv. That run has no positions
        // file, so equal tables show that nothing of the refused one was used, not even the rows
        // before the faulty one.
        const std::string withCompanion = ReadBytes(folder.File("t.csv"));
        std::remove(folder.File("line-positions.csv").c_str());
        ASSERT_EQ(
            RunInProcess({"--electrodes", file, "--levels", "1", "--export", "csv", folder.File("t.csv")})
                .Exit,
            0);
        EXPECT_EQ(withCompanion, ReadBytes(folder.File("t.csv")));
    }
}
