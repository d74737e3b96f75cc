/*
 * Exports small surveys built in memory and compares the text, byte for byte, with fixture files
 * or with strings written out in the tests. A survey is made in two steps: the electrodes are
 * placed first, then SetTable fills in the quadripoles that refer to them by number.
 * ExportSequenceText takes the survey with a format, a borehole flag and options, and returns
 * either a text or a refusal in words. The parameterized test covers the accepted exports; the
 * tests after it cover refusals, numbering, remote electrodes, companion files and writing to
 * disk.
 */
#include "files/SequenceExport.h"
#include "SurveyFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Fixture(const std::string& name) {
    // The whole file is compared as one string, so a different line end or a missing last newline
    // fails the test.
    return ReadBytes(std::string(VARANEL_FILE_FIXTURES) + "/" + name);
}

// The rows overwrite the head of the existing storage, which is not enlarged, so they must fit
// into it. Entries behind QuadCount keep their old values. An electrode number of 0 stands for a
// remote electrode.
void SetTable(TSequence& sequence, const std::vector<TQuadripole>& quadripoles) {
    std::copy(quadripoles.begin(), quadripoles.end(), sequence.Quadripoles.begin());
    sequence.QuadCount = static_cast<int32_t>(quadripoles.size());
}

// Six electrodes along X, 2 m apart, and four dipole-dipole quadripoles.
std::unique_ptr<TSequence> Line6() {
    auto sequence = MakeGridSurvey(6, 1, 2.0F);
    // The gap between the dipoles is one spacing in rows 1 and 3 and two spacings in rows 2 and 4,
    // which gives n = 1 and n = 2 twice each.
    SetTable(*sequence, {{1, 2, 3, 4}, {1, 2, 4, 5}, {2, 3, 4, 5}, {2, 3, 5, 6}});
    return sequence;
}

// Two boreholes 5 m apart, electrodes 1-3 and 11-13 at 1, 2 and 3 m depth.
std::unique_ptr<TSequence> Boreholes2x3() {
    auto sequence = std::make_unique<TSequence>();
    for (int k = 0; k < 3; ++k) {
        // The numbers 4 to 10 stay undefined, so an export that took electrode numbers for
        // positions in a list would go wrong here. For k = 0, electrodes 1 and 11 both lie at 1 m
        // depth, at x = 0 and x = 5.
        PlaceElectrode(*sequence, 1 + k, 0.0F, static_cast<float>(k + 1), true);
        PlaceElectrode(*sequence, 11 + k, 5.0F, static_cast<float>(k + 1), true);
    }
    SetTable(*sequence, {{1, 11, 2, 12}, {2, 12, 3, 13}});
    return sequence;
}

struct TFixtureCase {
    const char* Name;
    // A plain function pointer takes the named builders as well as lambdas without captures, and
    // each case builds its survey afresh.
    std::unique_ptr<TSequence> (*Survey)();
    bool Borehole;
    TExportFormat Format;
    const char* Fixture;
    // It stands last and has a default, so only the cases with a remote position need to give it.
    TExportOptions Options{};
};

// Six electrodes 1 m apart measured pole-pole.
std::unique_ptr<TSequence> PolePole6() {
    auto sequence = MakeGridSurvey(6, 1);
    SetTable(*sequence, {{1, 0, 2, 0}, {1, 0, 3, 0}});
    return sequence;
}

// One position serves both remote electrodes: the potential electrode is written at the mirrored
// place, here x = 99999.
const TExportOptions RemoteAtMinusX{TRemotePosition{-99999.0, 0.0, 0.0}};

// GoogleTest finds this function through the namespace of the parameter type, so it has to stay
// beside TFixtureCase. Without it, a failure would print the raw bytes of the struct.
void PrintTo(const TFixtureCase& c, std::ostream* out) {
    *out << c.Name;
}

class ExportFixtureTest : public ::testing::TestWithParam<TFixtureCase> {};

} // namespace

TEST_P(ExportFixtureTest, WritesTheHandWrittenFile) {
    const TFixtureCase& c = GetParam();
    const auto sequence = c.Survey();
    const TExportText exported = ExportSequenceText(c.Format, *sequence, c.Borehole, c.Options);
    // This check comes first so that a refused export shows its reason before the difference in
    // the text.
    EXPECT_EQ(exported.Refusal, "");
    EXPECT_EQ(exported.Text, Fixture(c.Fixture));
}

// The case names become part of the test names, so they have to be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ExportFixtureTest,
    ::testing::Values(
        TFixtureCase{"line_pygimli", Line6, false, TExportFormat::Pygimli, "line6.pygimli.dat"},
        TFixtureCase{"line_r2", Line6, false, TExportFormat::R2, "line6.r2.dat"},
        // K as the statistics give it; pseudo-depths 0.416 and 0.697 times the dipole length of
        // 2 m, the median depths of investigation of dipole-dipole n = 1 and 2.
        TFixtureCase{"line_csv", Line6, false, TExportFormat::Csv, "line6.csv"},
        TFixtureCase{"boreholes_pygimli_depths_negative", Boreholes2x3, true, TExportFormat::Pygimli,
                     "boreholes2x3.pygimli.dat"},
        TFixtureCase{"grid_pygimli_3d",
                     [] {
                         auto sequence = MakeGridSurvey(2, 2);
                         SetTable(*sequence, {{1, 2, 3, 4}});
                         return sequence;
                     },
                     false, TExportFormat::Pygimli, "grid2x2.pygimli.dat"},
        TFixtureCase{"pole_pole_pygimli_writes_0",
                     [] {
                         // PolePole6 has the same quadripoles but a spacing of 1 m; this fixture
                         // needs 2 m.
                         auto sequence = MakeGridSurvey(6, 1, 2.0F);
                         SetTable(*sequence, {{1, 0, 2, 0}, {1, 0, 3, 0}});
                         return sequence;
                     },
                     false, TExportFormat::Pygimli, "polepole6.pygimli.dat"},
        TFixtureCase{"line_resipy", Line6, false, TExportFormat::Resipy, "line6.resipy.csv"},
        TFixtureCase{"line_resipy_electrodes", Line6, false, TExportFormat::ResipyElectrodes,
                     "line6-electrodes.csv"},
        // The remote current electrode at -x, the remote potential electrode at +x.
        TFixtureCase{"pole_pole_resipy_remote_electrodes", PolePole6, false, TExportFormat::Resipy,
                     "polepole6.resipy.csv", RemoteAtMinusX},
        TFixtureCase{"pole_pole_resipy_remote_positions", PolePole6, false, TExportFormat::ResipyElectrodes,
                     "polepole6-electrodes.csv", RemoteAtMinusX},
        // Each borehole a string, electrodes counted from the top; depths negative.
        TFixtureCase{"boreholes_r3t", Boreholes2x3, true, TExportFormat::R3t, "boreholes2x3.r3t.dat"},
        // ResIPy's column "buried" flags the electrodes below the surface.
        TFixtureCase{"boreholes_r3t_electrodes", Boreholes2x3, true, TExportFormat::R3tElectrodes,
                     "boreholes2x3-electrodes.csv"},
        // A top electrode at the surface is not buried; positions print as the decimals typed.
        TFixtureCase{"borehole_resipy_buried_without_float_noise",
                     [] {
                         auto sequence = std::make_unique<TSequence>();
                         PlaceElectrode(*sequence, 1, 0.1F, 0.0F, true);
                         // As a float 98.495 is about 98.4950027, and printing it with the digits
                         // of a double would show that tail. The fixture expects the short
                         // decimal.
                         PlaceElectrode(*sequence, 2, 0.1F, 98.495F, true);
                         PlaceElectrode(*sequence, 3, 0.1F, 99.3F, true);
                         PlaceElectrode(*sequence, 4, 0.1F, 100.7F, true);
                         SetTable(*sequence, {{1, 4, 2, 3}});
                         return sequence;
                     },
                     true, TExportFormat::ResipyElectrodes, "borehole4-electrodes.csv"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CsvExport, LeavesRemoteCoordinatesAndBoreholePseudoDepthsEmpty) {
    auto polePole = MakeGridSurvey(3, 1);
    SetTable(*polePole, {{1, 0, 3, 0}});
    // The row starts at byte 76, behind the header. Electrode 1 stands at 0,0,0 and electrode 3 at
    // 2,0,0, while the two remote electrodes leave three empty fields each. For pole-pole, K is 2
    // pi times the distance of 2 m, which is 12.566.
    EXPECT_EQ(CsvTableText(*polePole, false).Text.substr(76, 47),
              "1,1,0,3,0,0,0,0,,,,2,0,0,,,,12.5663706143592,1,");
    auto borehole = MakeGridSurvey(1, 4, 1.0F, 1.0F, true);
    SetTable(*borehole, {{1, 2, 3, 4}});
    const std::string row = CsvTableText(*borehole, true).Text.substr(76);
    // The last field, between the final comma and the line end, is the pseudo-depth and has to be
    // empty.
    EXPECT_EQ(row.substr(row.size() - 5), ",1,\r\n");
}

TEST(R2Export, NumbersElectrodesAlongTheLine) {
    // One borehole numbered upwards: electrode 4 is the shallowest, so it is electrode 1 along the line.
    auto sequence = std::make_unique<TSequence>();
    for (int number = 1; number <= 4; ++number) {
        // Electrode 1 lies at 4 m depth and electrode 4 at 1 m.
        PlaceElectrode(*sequence, number, 3.0F, static_cast<float>(5 - number), true);
    }
    SetTable(*sequence, {{1, 2, 3, 4}});
    // The first line is the number of quadripoles. Counted from the top, electrode n becomes 5 -
    // n, so 1 2 3 4 is written as 4 3 2 1 behind the row number.
    EXPECT_EQ(R2ProtocolText(*sequence, true).Text, "1\n1\t4\t3\t2\t1\n");
}

TEST(R2Export, RefusesSurveysOffOneLineAndRemoteElectrodes) {
    const auto boreholes = Boreholes2x3();
    EXPECT_EQ(ExportSequenceText(TExportFormat::R2, *boreholes, true).Refusal,
              "the r2 export is for surveys on one line (a surface line or one borehole): the electrodes "
              "of this survey stand in 2 boreholes; export r3t or resipy instead");
    auto grid = MakeGridSurvey(2, 2);
    SetTable(*grid, {{1, 2, 3, 4}});
    EXPECT_EQ(ExportSequenceText(TExportFormat::R2, *grid, false).Refusal,
              "the r2 export is for surveys on one line (a surface line or one borehole): the electrodes "
              "of this survey form a surface grid; export r3t or resipy instead");
    auto polePole = MakeGridSurvey(6, 1);
    // The first row alone would be accepted. The message has to name the second, counted from 1,
    // and one such row refuses the whole export.
    SetTable(*polePole, {{1, 2, 3, 4}, {1, 0, 2, 0}});
    EXPECT_EQ(ExportSequenceText(TExportFormat::R2, *polePole, false).Refusal,
              "the r2 protocol has no remote electrode, and quadripole 2 uses one (a pole array); export "
              "resipy or r3t with --remote X Y Z instead");
}

TEST(SequenceExport, PoleArraysNeedARemotePositionInResipyAndR3t) {
    const auto polePole = PolePole6();
    EXPECT_EQ(
        ExportSequenceText(TExportFormat::Resipy, *polePole, false).Refusal,
        "quadripole 1 uses a remote electrode (a pole array), which the resipy export writes as an extra "
        "electrode: give its position with --remote X Y Z");
    const std::string protocol =
        ExportSequenceText(TExportFormat::R3t, *polePole, false, RemoteAtMinusX).Text;
    // Each electrode is a pair of string and place on the string. The six real electrodes form
    // string 1 and the two remote ones string 2, so the row 1 0 2 0 becomes 1 1, 2 1, 1 2, 2 2
    // behind its number.
    EXPECT_EQ(protocol, "2\n1\t1\t1\t2\t1\t1\t2\t2\t2\n2\t1\t1\t2\t1\t1\t3\t2\t2\n");
    // This skips a header of 25 bytes and six electrode rows of 16 bytes each. What remains are
    // the two remote electrodes, added after the real ones.
    EXPECT_EQ(ExportSequenceText(TExportFormat::R3tElectrodes, *polePole, false, RemoteAtMinusX)
                  .Text.substr(25 + 6 * 16),
              "-99999,0,0,2,1,True\n99999,0,0,2,2,True\n");
}

TEST(SequenceExport, RowsOfAGridAreR3tStrings) {
    auto grid = MakeGridSurvey(3, 2, 2.0F, 5.0F);
    // Numbers run along X first, three to a row, so electrode 6 is the third of string 2 and
    // electrode 5 the second.
    SetTable(*grid, {{1, 6, 2, 5}});
    EXPECT_EQ(ExportSequenceText(TExportFormat::R3t, *grid, false).Text, "1\n1\t1\t1\t2\t3\t1\t2\t2\t2\n");
}

TEST(SequenceExport, CompanionFilesStandBesideTheExport) {
    // The ending goes in front of the extension and the folder is kept. A name without an
    // extension still gets .csv.
    EXPECT_EQ(CompanionFileName("survey/line1.csv"), "survey/line1-electrodes.csv");
    EXPECT_EQ(CompanionFileName("protocol"), "protocol-electrodes.csv");
    EXPECT_EQ(CompanionFormat(TExportFormat::Resipy), TExportFormat::ResipyElectrodes);
    EXPECT_EQ(CompanionFormat(TExportFormat::R3t), TExportFormat::R3tElectrodes);
    // No value means that the format has no second file to write.
    EXPECT_EQ(CompanionFormat(TExportFormat::R2), std::nullopt);
}

TEST(SequenceExport, RefusesAnEmptyTableOrAnUndefinedElectrode) {
    // The new survey has electrodes but no quadripoles, and that alone is enough for a refusal.
    auto sequence = MakeGridSurvey(4, 1);
    EXPECT_EQ(ExportSequenceText(TExportFormat::Csv, *sequence, false).Refusal,
              "there is no sequence to export: compute or import one first");
    // Only electrodes 1 to 4 exist. The first row is valid, so the message has to point at row 2.
    SetTable(*sequence, {{1, 2, 3, 4}, {1, 2, 3, 9}});
    EXPECT_EQ(ExportSequenceText(TExportFormat::Pygimli, *sequence, false).Refusal,
              "quadripole 2 uses electrode 9, which is not defined");
}

TEST(SequenceExport, WritesTheFileOrSaysWhyNot) {
    const TTempFolder folder;
    const auto sequence = Line6();
    // An empty string means success; otherwise the result is the reason, ready to be shown.
    EXPECT_EQ(WriteSequenceExport(TExportFormat::R2, *sequence, false, folder.File("p.dat")), "");
    EXPECT_EQ(ReadBytes(folder.File("p.dat")), Fixture("line6.r2.dat"));
    // Missing folders are not created on the way, so this write has to fail.
    EXPECT_NE(WriteSequenceExport(TExportFormat::R2, *sequence, false, folder.File("no/such/p.dat")), "");
    EXPECT_EQ(ParseExportFormat("pygimli"), TExportFormat::Pygimli);
    // Format names are matched with their exact case, and an unknown name gives no value instead
    // of a default format.
    EXPECT_EQ(ParseExportFormat("PyGIMLi"), std::nullopt);
}
