/*
 * Follows surveyed positions from a text table to the electrode grid. ReadSurveyedPositionsText
 * finds the separator, the columns and the numbers and returns either positions or problems with
 * their line numbers. The positions are then checked for what a float would lose, shifted by an
 * origin, stored in a TSequence, and fitted with a grid whose spacing is inferred from them. The
 * last tests give the off-grid check a grid with displaced electrodes.
 */
#include "SurveyFixtures.h"
#include "files/SurveyedPositionsReader.h"
#include "generate/GridFit.h"
#include "model/GridInference.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Name becomes part of the test name, so it may hold only letters, digits and underscores. There
// is no expected result, since all tables of one suite describe the same electrodes.
struct TTableCase {
    const char* Name;
    std::string Text;
};

void PrintTo(const TTableCase& c, std::ostream* out) {
    *out << c.Name;
}

class PositionTableTest : public ::testing::TestWithParam<TTableCase> {};

// Ten electrodes 2 m apart along the easting, in UTM coordinates with centimetres.
std::string UtmLine() {
    std::string text = "Point,Easting,Northing,Elevation\r\n";
    for (int k = 0; k < 10; ++k) {
        // The rows run from P1 at 500000.10 to P10 at 500018.10.
        text +=
            "P" + std::to_string(k + 1) + "," + std::to_string(500000 + 2 * k) + ".10,5123456.30,102.35\r\n";
    }
    return text;
}

} // namespace

// The ASSERT lines come first because Positions[1] exists only after a successful read; on failure
// they also print the problems.
TEST_P(PositionTableTest, ReadsNumbersAndCoordinates) {
    const TSurveyedRead read = ReadSurveyedPositionsText(GetParam().Text);
    ASSERT_EQ(read.Problems, std::vector<std::string>{});
    ASSERT_EQ(read.Positions.size(), 2U);
    EXPECT_EQ(read.Positions[1].Number, 7);
    EXPECT_EQ(read.Positions[1].X, 2.5);
    EXPECT_EQ(read.Positions[1].Y, -1.0);
    EXPECT_EQ(read.Positions[1].Z, 0.25);
}

// Columns are found by header name: in the semicolon table, row B;0.25;7;-1;2.5 gives Z 0.25,
// number 7, Y -1 and X 2.5, and Code is passed over because No holds the number. Without a header
// the order is number, x, y, z. Runs of spaces act as one separator, and empty lines are skipped.
INSTANTIATE_TEST_SUITE_P(
    Tables, PositionTableTest,
    ::testing::Values(TTableCase{"csv_with_header", "number,x,y,z\n3,0,0,0\n7,2.5,-1,0.25\n"},
                      TTableCase{"semicolons_other_columns", "Code;Z;No;Y;X\nA;0;3;0;0\nB;0.25;7;-1;2.5\n"},
                      TTableCase{"spaces_no_header", "  3  0 0 0\n\n7 2.5   -1 .25\n"},
                      TTableCase{"tabs", "3\t0\t0\t0\r\n7\t2.5\t-1\t2.5e-1\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// With no number column, the rows are numbered from 1 in their order.
TEST(SurveyedPositions, NumbersXyzByOrder) {
    const TSurveyedRead read = ReadSurveyedPositionsText("x y z\n10 0 1\n12 0 1\n");
    ASSERT_EQ(read.Problems, std::vector<std::string>{});
    ASSERT_EQ(read.Positions.size(), 2U);
    EXPECT_EQ(read.Positions[1].Number, 2);
    EXPECT_EQ(read.Positions[1].X, 12.0);
}

TEST(SurveyedPositions, ReportsEveryBadLine) {
    const TSurveyedRead read =
        ReadSurveyedPositionsText("1,0,0,0\n2,1,0\n3,1,zero,0\n1,5,5,5\n2000,0,0,0\n6,1e10,0,0\n");
    EXPECT_EQ(read.Problems,
              (std::vector<std::string>{
                  "line 2: a position line holds a number from 1 to 1999 and the coordinates x, y and z",
                  "line 3: a position line holds a number from 1 to 1999 and the coordinates x, y and z",
                  "line 4: electrode 1 is listed a second time, first on line 1",
                  "line 5: a position line holds a number from 1 to 1999 and the coordinates x, y and z",
                  "line 6: a position line holds a number from 1 to 1999 and the coordinates x, y and z"}));
    EXPECT_EQ(ReadSurveyedPositionsText("a,b\n1,2\n").Problems,
              std::vector<std::string>{"line 1: the first line holds number, x, y, z or x, y, z, or a header "
                                       "naming x, y and z"});
}

// Three electrodes as GNSS and total-station software write them.
class SurveyorTableTest : public ::testing::TestWithParam<TTableCase> {};

TEST_P(SurveyorTableTest, ReadsThePositions) {
    const TSurveyedRead read = ReadSurveyedPositionsText(GetParam().Text);
    ASSERT_EQ(read.Problems, std::vector<std::string>{});
    ASSERT_EQ(read.Positions.size(), 3U);
    EXPECT_EQ(read.Positions[2].Number, 3);
    EXPECT_DOUBLE_EQ(read.Positions[2].X, 517.3);
    EXPECT_DOUBLE_EQ(read.Positions[2].Y, 1023.5);
    EXPECT_DOUBLE_EQ(read.Positions[2].Z, 312.9);
}

// A comma can be a decimal sign here because tabs or semicolons separate the fields: 517,3 reads
// as 517.3. A title line may stand before the header. If the fixture file cannot be opened,
// ReadBytes returns an empty text and the case fails in the test itself.
INSTANTIATE_TEST_SUITE_P(
    Tables, SurveyorTableTest,
    ::testing::Values(
        TTableCase{"title_e_n_h_semicolons_decimal_commas_trailing_separators",
                   ReadBytes(std::string(VARANEL_FILE_FIXTURES) + "/gnss-semicolons.csv")},
        TTableCase{
            "easting_northing_elevation_any_case",
            "EASTING,Northing,elevation\n512.3,1023.5,312.4\n514.8,1023.5,312.65\n517.3,1023.5,312.9\n"},
        TTableCase{"e_n_h_tabs_decimal_commas", "E\tN\tH\n512,3\t1023,5\t312,4\n514,8\t1023,5\t312,65\n"
                                                "517,3\t1023,5\t312,9\n"},
        TTableCase{"upper_case_xyz_with_bom_and_title",
                   "\xEF\xBB\xBF"
                   "Total station job 12\r\nX Y Z\r\n512.3 1023.5 312.4\r\n514.8 1023.5 312.65\r\n"
                   "517.3 1023.5 312.9\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The point column of surveying software numbers the electrodes, by a whole number or the number
// that ends a name; the rows may come in any order.
TEST(SurveyedPositions, PointColumnsNumberTheElectrodes) {
    for (const std::string header : {"Point ID,Easting (m),Northing (m),Ortho. Height (m)", "Name;X;Y;Elev",
                                     "Station\tEast\tNorth\tH", "pt,x,y,alt", "Point,E,N,Z"}) {
        const char separator = header.find(';') != std::string::npos    ? ';'
                               : header.find('\t') != std::string::npos ? '\t'
                                                                        : ',';
        std::string text = header + "\n";
        // The bar stands for the separator of the header, so E7|2.5 becomes E7;2.5 in a semicolon
        // table. In P-12 the hyphen belongs to the name and is no minus sign: the number is 12.
        for (std::string line : {"E7|2.5|-1|0.25", "3|0|0|0", "P-12|5|1|1"}) {
            std::replace(line.begin(), line.end(), '|', separator);
            text += line + "\n";
        }
        const TSurveyedRead read = ReadSurveyedPositionsText(text);
        ASSERT_EQ(read.Problems, std::vector<std::string>{}) << header;
        ASSERT_EQ(read.Positions.size(), 3U);
        // Positions keep the order of the rows and are not sorted by number.
        EXPECT_EQ(read.Positions[0].Number, 7) << header;
        EXPECT_EQ(read.Positions[0].X, 2.5);
        EXPECT_EQ(read.Positions[0].Z, 0.25);
        EXPECT_EQ(read.Positions[1].Number, 3);
        EXPECT_EQ(read.Positions[2].Number, 12);
    }
}

// Each text must give exactly one problem, so a refusal at the header is not followed by
// complaints about the rows below it.
TEST(SurveyedPositions, EachRefusalNamesItsCause) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"E;N\n1;2\n", "line 1: the header names no column for z (z, elevation, height or h)"},
        {"Easting;Height\n1;2\n", "line 1: the header names no column for y (y, north, northing or n)"},
        {"1,2\n", "line 1: a line of numbers holds number, x, y, z or x, y, z, not 2 numbers"},
        {"Job 12\nnotes\n",
         "line 1: the first line holds number, x, y, z or x, y, z, or a header naming x, y and z"},
        {"\xFF\xFEx\0", "UTF-16 text is not supported: save it as UTF-8 or ASCII"},
        {"# x y z\n", "no electrode position in the file"},
        {"Point,X,Y,Z\nbase,0,0,0\n",
         "line 2: a position line holds a number from 1 to 1999 and the coordinates x, y and z"},
        {"x,y,z\n" +
             [] {
                 std::string rows;
                 for (int k = 0; k < 2000; ++k) {
                     rows += std::to_string(k) + ",0,0\n";
                 }
                 return rows;
             }(),
         "line 2001: a table without a number column holds at most 1999 electrodes, numbered 1 to 1999 in "
         "line "
         "order"}};
    for (const auto& [text, problem] : cases) {
        EXPECT_EQ(ReadSurveyedPositionsText(text).Problems, std::vector<std::string>{problem}) << text;
    }
}

TEST(SurveyedPositions, UtmCoordinatesNeedAnOriginToFitInFloats) {
    const TSurveyedRead read = ReadSurveyedPositionsText(UtmLine());
    ASSERT_EQ(read.Problems, std::vector<std::string>{});
    const std::vector<std::string> problems = PrecisionProblems(read.Positions);
    // Ten electrodes with a problem in X and one in Y each. Near 500000 neighbouring floats are
    // 0.03125 apart, so 500000.1 becomes 500000.09375; near 5123456 they are 0.5 apart, so
    // 5123456.3 becomes 5123456.5. The heights near 102 lose far too little to be reported.
    ASSERT_EQ(problems.size(), 20U);
    EXPECT_EQ(problems[0], "electrode 1: X 500000.100 is held as 500000.094, 0.006 m off");
    EXPECT_EQ(problems[1], "electrode 1: Y 5123456.300 is held as 5123456.500, 0.200 m off");

    // The origin is a round value below the positions: 5123456.30 less 5123400 leaves 56.30, which
    // a float holds finely enough. Z had no problem and keeps an origin of 0.
    const TOrigin origin = SuggestedOrigin(read.Positions);
    EXPECT_EQ(origin.X, 500000.0);
    EXPECT_EQ(origin.Y, 5123400.0);
    EXPECT_EQ(origin.Z, 0.0);
    EXPECT_EQ(PrecisionProblems(read.Positions, origin), std::vector<std::string>{});
}

// The order matters, as the inference reads the electrodes that the import has stored. Electrode
// 10 lies at 500018.10 less 500000, which is 18.1, and ten steps of 2 m from 0.1 end there
// counting both ends as nodes. One shared northing makes a single row.
TEST(SurveyedPositions, UtmLineThroughImportAndInference) {
    const TSurveyedRead read = ReadSurveyedPositionsText(UtmLine());
    auto sequence = std::make_unique<TSequence>();
    StoreSurveyedPositions(*sequence, read.Positions, SuggestedOrigin(read.Positions));
    EXPECT_EQ(sequence->NbNodes, 10);
    EXPECT_FLOAT_EQ(sequence->Electrodes[10].X, 18.1F);
    EXPECT_FLOAT_EQ(sequence->Electrodes[10].Y, 56.3F);
    InferGridX(*sequence);
    InferGridY(*sequence);
    EXPECT_FLOAT_EQ(sequence->XGridOffset, 0.1F);
    EXPECT_FLOAT_EQ(sequence->XGridSpacing, 2.0F);
    EXPECT_EQ(sequence->XGridSize, 10);
    EXPECT_EQ(sequence->YZGridSize, 1);
    // Stored floats carry small rounding errors, which the tolerance must absorb.
    EXPECT_EQ(FindOffGridElectrodes(*sequence, false).size(), 0U);
}

TEST(GridFit, ReportsElectrodesTheLookupsMiss) {
    auto sequence = MakeGridSurvey(5, 1, 2.0F);
    // The grid puts electrode 4 at X 6.00, so it is now 0.120 m off.
    sequence->Electrodes[4].X = 6.12F;
    sequence->Electrodes[5].Y = 0.0005F; // within the tolerance: found
    const std::vector<TOffGridElectrode> missed = FindOffGridElectrodes(*sequence, false);
    ASSERT_EQ(missed.size(), 1U);
    EXPECT_EQ(missed[0].Number, 4);
    EXPECT_EQ(DescribeOffGrid(missed, false),
              std::vector<std::string>{
                  "electrode 4 is 0.120 m off the grid in X and 0.000 m in Y, nearest node (6.00, 0.00)"});
}

TEST(GridFit, MeasuresBoreholesInXAndZ) {
    auto sequence = MakeGridSurvey(2, 3, 5.0F, 1.0F, true);
    // Electrode 6 ends the third row, which lies at Z 2.0 with rows 1 m apart, so 2.5 is 0.5 off.
    sequence->Electrodes[6].Z = 2.5F;
    sequence->Electrodes[6].Y = 40.0F; // Y is not a borehole coordinate
    const std::vector<TOffGridElectrode> missed = FindOffGridElectrodes(*sequence, true);
    ASSERT_EQ(missed.size(), 1U);
    EXPECT_EQ(missed[0].Number, 6);
    EXPECT_DOUBLE_EQ(missed[0].OffYZ, 0.5);
}
