/*
 * Tests reading quadripole lists in several formats: sequence files, CSV, pyGIMLi data and R2 or
 * R3t protocols. Text passes through ReadQuadripoleListText, CheckQuadripoleList and
 * StoreQuadripoleList; the first two report problems, and only a list without any is stored. Round
 * trips write a table and read it back, fixture files check lists in the forms of other programs,
 * and a table of bad texts fixes the exact messages.
 */
#include "files/QuadripoleList.h"
#include "SurveyFixtures.h"
#include "files/SequenceExport.h"
#include "files/SequenceFile.h"
#include "generate/Compute.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// A generated dipole-dipole table of 12 electrodes on a line, levels 1 to 4.
std::unique_ptr<TSequence> GeneratedLine() {
    // The spacing is 2 m, so electrode numbers and X coordinates differ and cannot be mixed up
    // unnoticed.
    auto sequence = MakeGridSurvey(12, 1, 2.0F);
    SelectLevelRange(sequence->Spacings[0], 1, 4);
    GenerateQuadripoles(*sequence, false);
    return sequence;
}

// Reads the text into a fresh document the way the front ends do: read, check, store.
std::vector<std::string> Load(TSequence& target, const std::string& text) {
    const TListRead read = ReadQuadripoleListText(text);
    // A list with read problems is not checked further, so the caller sees either read problems or
    // check problems, never both.
    if (!read.Problems.empty()) {
        return read.Problems;
    }
    std::vector<std::string> problems = CheckQuadripoleList(read.List, target);
    // Storing comes last and only without problems, so a refused list leaves the target as it was.
    if (problems.empty()) {
        StoreQuadripoleList(target, read.List);
    }
    return problems;
}

void ExpectSameSurvey(const TSequence& loaded, const TSequence& original) {
    EXPECT_EQ(Sequence(loaded), Sequence(original));
    EXPECT_EQ(loaded.NbNodes, original.NbNodes);
    // Compares empty slots too, so an electrode that turned up in the wrong slot is found.
    for (int slot = 1; slot <= LastScannedSlot; ++slot) {
        const TElectrode& a = loaded.Electrodes[static_cast<size_t>(slot)];
        const TElectrode& b = original.Electrodes[static_cast<size_t>(slot)];
        // ASSERT leaves only this helper, not the calling test; the remaining slots are skipped.
        ASSERT_EQ(a.Number, b.Number) << slot;
        EXPECT_FLOAT_EQ(a.X, b.X);
        EXPECT_FLOAT_EQ(a.Y, b.Y);
        EXPECT_FLOAT_EQ(a.Z, b.Z);
    }
}

// Problems is the full list expected, in order, so an extra message fails the case as much as a
// missing one.
struct TBadCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Problems;
};

void PrintTo(const TBadCase& c, std::ostream* out) {
    *out << c.Name;
}

class BadListTest : public ::testing::TestWithParam<TBadCase> {};

// VARANEL_FILE_FIXTURES has to be defined by the build as a string literal naming the fixture
// folder.
std::string Fixture(const std::string& name) {
    return ReadBytes(std::string(VARANEL_FILE_FIXTURES) + "/" + name);
}

// Six electrodes along X, 2 m apart.
std::unique_ptr<TSequence> Line6() {
    return MakeGridSurvey(6, 1, 2.0F);
}

// Two boreholes 5 m apart, electrodes 1-3 and 11-13 at 1, 2 and 3 m depth.
std::unique_ptr<TSequence> Boreholes2x3() {
    // The numbers jump from 3 to 11, so an electrode's number is not its position in a list;
    // formats that count positions or name boreholes have to translate.
    auto sequence = std::make_unique<TSequence>();
    for (int k = 0; k < 3; ++k) {
        PlaceElectrode(*sequence, 1 + k, 0.0F, static_cast<float>(k + 1), true);
        PlaceElectrode(*sequence, 11 + k, 5.0F, static_cast<float>(k + 1), true);
    }
    return sequence;
}

struct TForeignCase {
    const char* Name;
    const char* Fixture;
    TListFormat Format;
    // A function instead of a survey: GoogleTest copies its parameters, which a unique_ptr does
    // not allow, and each run gets a fresh survey to load into.
    std::unique_ptr<TSequence> (*Survey)();
    std::vector<TQuadripole> Quadripoles;
};

void PrintTo(const TForeignCase& c, std::ostream* out) {
    *out << c.Name;
}

class ForeignListTest : public ::testing::TestWithParam<TForeignCase> {};

} // namespace

TEST(QuadripoleList, SequenceFileReadsBackIntoTheSameTable) {
    const auto original = GeneratedLine();
    // Guards against a round trip that passes because the table is nearly empty.
    ASSERT_GT(original->QuadCount, 20);
    for (const char separator : {CommaSeparator, SpaceSeparator, TabSeparator}) {
        const std::string text = SequenceFileText(*original, SaveCoordinates | SaveQuadripoles, separator);
        ASSERT_EQ(DetectListFormat(text), TListFormat::Sequence);
        // The target starts empty, so the electrodes compared below can only have come from the
        // file.
        auto loaded = std::make_unique<TSequence>();
        EXPECT_EQ(Load(*loaded, text), std::vector<std::string>{});
        ExpectSameSurvey(*loaded, *original);
    }
}

TEST(QuadripoleList, ExportsReadBackIntoTheSameTable) {
    const auto original = GeneratedLine();
    for (const TExportFormat format : {TExportFormat::Pygimli, TExportFormat::Csv}) {
        const std::string text = ExportSequenceText(format, *original, false).Text;
        // The target has the electrodes beforehand, because a CSV list names them by number and
        // brings no positions.
        auto loaded = MakeGridSurvey(12, 1, 2.0F);
        EXPECT_EQ(Load(*loaded, text), std::vector<std::string>{});
        ExpectSameSurvey(*loaded, *original);
    }
}

// pyGIMLi data give heights: a surface survey's elevations and a borehole survey's depths come back
// as they were written, whatever their sign.
TEST(QuadripoleList, PygimliExportsGiveBackElevationsAndDepths) {
    auto surface = GeneratedLine();
    for (int slot = 1; slot <= 12; ++slot) {
        // Elevations fall from 108.3 at slot 1 to 102.8 at slot 12, all positive, as are the
        // borehole depths of 1 to 3 m. The sign alone therefore cannot tell the two kinds apart.
        surface->Electrodes[static_cast<size_t>(slot)].Z = 108.8F - 0.5F * static_cast<float>(slot);
    }
    const auto boreholes = Boreholes2x3();
    boreholes->Quadripoles[0] = {1, 11, 2, 12};
    boreholes->QuadCount = 1;
    for (const auto& [original, borehole] :
         {std::pair{surface.get(), false}, std::pair{boreholes.get(), true}}) {
        TListRead read =
            ReadQuadripoleListText(ExportSequenceText(TExportFormat::Pygimli, *original, borehole).Text);
        ASSERT_EQ(read.Problems, std::vector<std::string>{});
        if (borehole) {
            // The file has heights and does not say that they belong to boreholes. The caller
            // knows, and has to turn them into depths between reading and use.
            TakeDepths(read.List);
        }
        // pyGIMLi numbers the electrodes in the order of the list.
        std::vector<float> written;
        for (const TElectrode& e : original->Electrodes) {
            // Number 0 marks an empty slot, which has no line in the export.
            if (e.Number != 0) {
                written.push_back(e.Z);
            }
        }
        std::vector<float> heights;
        for (const TElectrode& e : read.List.Electrodes) {
            heights.push_back(e.Z);
        }
        EXPECT_EQ(heights, written) << borehole;
    }
}

// The altered X shows where the electrodes come from: had the file or a reset replaced them, 99
// would be gone.
TEST(QuadripoleList, QuadripoleSectionAloneUsesTheDocumentElectrodes) {
    const auto original = GeneratedLine();
    auto loaded = MakeGridSurvey(12, 1, 2.0F);
    loaded->Electrodes[1].X = 99.0F; // kept: the file has no electrode section
    EXPECT_EQ(Load(*loaded, SequenceFileText(*original, SaveQuadripoles, TabSeparator)),
              std::vector<std::string>{});
    EXPECT_EQ(Sequence(*loaded), Sequence(*original));
    EXPECT_EQ(loaded->Electrodes[1].X, 99.0F);
}

TEST(QuadripoleList, CsvHeaderInAnyCaseWithAnySeparator) {
    // All three texts hold the same two quadripoles. The columns are found by name: under "n m b
    // a" the row 4 3 2 1 is A 1, B 2, M 3, N 4. An index column is passed over, as is a blank line
    // between rows.
    for (const std::string text :
         {"index;A;B;M;N\r\n1;1;2;3;4\r\n2;0;2;3;0\r\n", "n\tm\tb\ta\n4\t3\t2\t1\n0\t3\t2\t0\n",
          "\"a\", \"b\", \"m\", \"n\"\n1, 2, 3, 4\n\n0,2,3,0\n"}) {
        const TListRead read = ReadQuadripoleListText(text);
        EXPECT_EQ(read.Problems, std::vector<std::string>{}) << text;
        EXPECT_EQ(read.List.Quadripoles, (std::vector<TQuadripole>{{1, 2, 3, 4}, {0, 2, 3, 0}})) << text;
        EXPECT_TRUE(read.List.Electrodes.empty());
    }
}

TEST(QuadripoleList, PygimliIndicesNameTheElectrodesOfTheFile) {
    // Columns follow the token lines, so the second position column is Z here and rhoa is left out
    // of the quadripole. Indices count from 1 in the order of the electrode lines, which makes the
    // second line electrode 2; index 0 stays 0, meaning no electrode at that place.
    const std::string text =
        "3 # electrodes\n#x z\n0 0\n1 -2.5\n2 -5\n2\n# A b M n rhoa\n1 2 3 0 10.5\n3\t0\t1\t2\t9\n0\n";
    const TListRead read = ReadQuadripoleListText(text);
    ASSERT_EQ(read.Problems, std::vector<std::string>{});
    EXPECT_EQ(read.List.Quadripoles, (std::vector<TQuadripole>{{1, 2, 3, 0}, {3, 0, 1, 2}}));
    ASSERT_EQ(read.List.Electrodes.size(), 3U);
    EXPECT_EQ(read.List.Electrodes[1].Number, 2);
    EXPECT_EQ(read.List.Electrodes[1].X, 1.0F);
    EXPECT_EQ(read.List.Electrodes[1].Z, -2.5F) << "a height, as pyGIMLi writes it";
}

TEST_P(ForeignListTest, LoadsTheHandWrittenFile) {
    const TForeignCase& c = GetParam();
    const std::string text = Fixture(c.Fixture);
    // Checked apart from loading, so a wrongly detected format shows as such and not only as a
    // wrong table.
    EXPECT_EQ(DetectListFormat(text), c.Format);
    const auto sequence = c.Survey();
    EXPECT_EQ(Load(*sequence, text), std::vector<std::string>{});
    EXPECT_EQ(Sequence(*sequence), c.Quadripoles);
}

// The pyGIMLi cases load into an empty sequence, since their files bring the electrodes. The CSV
// and protocol files name electrodes only, so the survey has to supply them. In the R3t cases
// string 2, electrode 1 is number 11 of the survey. Test names are the case names, which must
// therefore be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ForeignListTest,
    ::testing::Values(
        // Comments before the count, after values and between data; pyGIMLi's own data tokens.
        TForeignCase{"pygimli_slagdump_form",
                     "slagdump-form.ohm",
                     TListFormat::Pygimli,
                     [] { return std::make_unique<TSequence>(); },
                     {{1, 2, 3, 4}, {2, 3, 4, 5}, {1, 2, 4, 5}, {1, 0, 3, 4}, {3, 4, 5, 6}}},
        TForeignCase{"pygimli_aliases_units_real_indices",
                     "aliases-units.dat",
                     TListFormat::Pygimli,
                     [] { return std::make_unique<TSequence>(); },
                     {{1, 2, 3, 0}, {3, 0, 2, 1}}},
        TForeignCase{"pygimli_default_tokens",
                     "no-token-lines.dat",
                     TListFormat::Pygimli,
                     [] { return std::make_unique<TSequence>(); },
                     {{1, 0, 3, 2}}},
        TForeignCase{"resipy_sequence",
                     "line6.resipy.csv",
                     TListFormat::Csv,
                     Line6,
                     {{1, 2, 3, 4}, {1, 2, 4, 5}, {2, 3, 4, 5}, {2, 3, 5, 6}}},
        TForeignCase{"r2_forward_protocol",
                     "line6.r2.dat",
                     TListFormat::Protocol,
                     Line6,
                     {{1, 2, 3, 4}, {1, 2, 4, 5}, {2, 3, 4, 5}, {2, 3, 5, 6}}},
        TForeignCase{"r2_data_protocol",
                     "line6-data.r2.dat",
                     TListFormat::Protocol,
                     Line6,
                     {{1, 2, 3, 4}, {1, 2, 4, 5}, {2, 3, 4, 5}, {2, 3, 5, 6}}},
        TForeignCase{"r3t_protocol",
                     "boreholes2x3.r3t.dat",
                     TListFormat::Protocol,
                     Boreholes2x3,
                     {{1, 11, 2, 12}, {2, 12, 3, 13}}},
        // ResIPy writes string and electrode in one tab-separated column ("1 2").
        TForeignCase{"r3t_protocol_as_resipy_writes_it",
                     "boreholes2x3-resipy-data.r3t.dat",
                     TListFormat::Protocol,
                     Boreholes2x3,
                     {{1, 11, 2, 12}, {2, 12, 3, 13}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(QuadripoleList, PygimliPositionsTakeTheirUnits) {
    const TListRead read = ReadQuadripoleListText(Fixture("aliases-units.dat"));
    // Stops the test here if electrodes are missing, before the indexing below runs past the end
    // of the vector.
    ASSERT_EQ(read.List.Electrodes.size(), 3U);
    EXPECT_FLOAT_EQ(read.List.Electrodes[1].X, 1.5F);
    EXPECT_FLOAT_EQ(read.List.Electrodes[2].X, 3.0F);
    EXPECT_FLOAT_EQ(read.List.Electrodes[2].Z, 0.5F);
    const TListRead slagdump = ReadQuadripoleListText(Fixture("slagdump-form.ohm"));
    ASSERT_EQ(slagdump.List.Electrodes.size(), 6U);
    EXPECT_FLOAT_EQ(slagdump.List.Electrodes[2].Z, -0.5F);
}

TEST(QuadripoleList, ExportsOfResipyAndR3tReadBack) {
    const TExportOptions none;
    // The pairs need one common type for the braced list, which works because both survey makers
    // have the same signature.
    for (const auto& [format, survey] :
         {std::pair{TExportFormat::Resipy, &Line6}, std::pair{TExportFormat::R2, &Line6},
          std::pair{TExportFormat::R3t, &Boreholes2x3}}) {
        auto original = survey();
        // Some dipoles run backwards, such as 6, 5 or 13, 12. The table is compared exactly, so a
        // format that sorted the electrodes of a dipole would fail.
        const std::vector<TQuadripole> table = format == TExportFormat::R3t
                                                   ? std::vector<TQuadripole>{{1, 11, 13, 12}, {11, 2, 3, 12}}
                                                   : std::vector<TQuadripole>{{1, 2, 3, 4}, {6, 5, 3, 2}};
        // Copies over the first entries of the fixed-size table; QuadCount then says how many of
        // them count.
        std::copy(table.begin(), table.end(), original->Quadripoles.begin());
        original->QuadCount = static_cast<int32_t>(table.size());
        const std::string text =
            ExportSequenceText(format, *original, format == TExportFormat::R3t, none).Text;
        auto loaded = survey();
        EXPECT_EQ(Load(*loaded, text), std::vector<std::string>{}) << text;
        EXPECT_EQ(Sequence(*loaded), table) << text;
    }
}

// A leading "#" does not settle the format. "#,X,Y,Z" is the header of a sequence file, while "# A
// note" is a comment to pass over. A first line with a count is pyGIMLi when a token line follows
// and a protocol when measurements do. A UTF-8 byte order mark is skipped.
TEST(QuadripoleList, TextsStartingWithACommentAreDetectedAfterIt) {
    EXPECT_EQ(DetectListFormat("# pyGIMLi data\n\n# A note\n2 # electrodes\n# x z\n"), TListFormat::Pygimli);
    EXPECT_EQ(DetectListFormat("#,X,Y,Z\n1,0,0,0\n"), TListFormat::Sequence);
    EXPECT_EQ(DetectListFormat("# list\n#\tA\tB\tM\tN\n"), TListFormat::Sequence);
    EXPECT_EQ(DetectListFormat("3\n1 1 2 3 4\n"), TListFormat::Protocol);
    EXPECT_EQ(DetectListFormat("\xEF\xBB\xBF"
                               "a,b,m,n\n"),
              TListFormat::Csv);
}

TEST(QuadripoleList, UnicodeMarksAreNamedOrRead) {
    const TListRead bom = ReadQuadripoleListText("\xEF\xBB\xBF"
                                                 "a;b;m;n\r\n1;2;3;4\r\n");
    EXPECT_EQ(bom.Problems, std::vector<std::string>{});
    EXPECT_EQ(bom.List.Quadripoles, (std::vector<TQuadripole>{{1, 2, 3, 4}}));
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. The first
    // text has a byte order mark, the second has none and can only be known by its zero bytes.
    for (const std::string& utf16 : {"\xFF\xFE"
                                     "a\0,\0"s,
                                     "a\0,\0b\0,\0"s}) {
        EXPECT_EQ(ReadQuadripoleListText(utf16).Problems,
                  std::vector<std::string>{"UTF-16 text is not supported: save it as UTF-8 or ASCII"});
    }
}

TEST(QuadripoleList, KeepsAHundredProblemsOfAFileOfBadLines) {
    // One line of 1000 characters and 5000 short ones make 5001 bad lines.
    const TListRead read = ReadQuadripoleListText("a,b,m,n\n" + std::string(1000, 'x') + "\n" + [] {
        std::string lines;
        for (int k = 0; k < 5000; ++k) {
            lines += "x\n";
        }
        return lines;
    }());
    ASSERT_EQ(read.Problems.size(), 101U);
    // 100 problems are kept and the rest counted: 5001 - 100 = 4901. DescribeProblems shows ten
    // and adds the 90 it leaves out to that count, which gives 4991.
    EXPECT_EQ(read.Problems.back(), "and 4,901 more lines have problems");
    EXPECT_NE(DescribeProblems(read.Problems).find("\nand 4,991 more"), std::string::npos);
}

TEST_P(BadListTest, ReportsEveryBadLineByItsNumber) {
    const TBadCase& c = GetParam();
    // Electrodes 1 to 10 exist, which decides the numbers that the cases may use.
    auto sequence = MakeGridSurvey(10, 1);
    const std::vector<TQuadripole> before = Sequence(*sequence);
    EXPECT_EQ(Load(*sequence, c.Text), c.Problems);
    EXPECT_EQ(Sequence(*sequence), before) << "nothing is half-read";
}

// Line numbers count blank lines and headers. Electrode 0 may stand twice, so 1,0,2,0 passes,
// while 1,1,1,1 is reported once, not for each repeat. One line can give two problems, as with
// electrodes 11 and 49. Counts beyond 32 bits must appear in the message in full, not wrapped, and
// a count over the limit is reported although few or no data lines follow it. In the R3t case the
// fields after the index are pairs of string and electrode, so the last pair, 3 1, asks for a
// string that the line lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadListTest,
    ::testing::Values(
        TBadCase{"csv_bad_rows",
                 "a,b,m,n\n1,2,3,4\n1,2,x,4\n1,2,3\n-1,2,3,4\n",
                 {"line 3: columns a, b, m and n hold electrode numbers (0 or more)",
                  "line 4: columns a, b, m and n hold electrode numbers (0 or more)",
                  "line 5: columns a, b, m and n hold electrode numbers (0 or more)"}},
        TBadCase{
            "csv_without_header",
            "\nindex,p,q\n1,2,3\n",
            {"line 2: the header names the columns a, b, m and n, separated by commas, semicolons or tabs"}},
        TBadCase{"sequence_bad_lines",
                 "#\tX\tY\tZ\r\n1\t0.00\t0.00\t0.00\r\n2\t1.00\tfoo\t0.00\r\n#\tA\tB\tM\tN\r\n1\t1\t0\t1\t0 "
                 "\r\n2\t1\t2\r\n",
                 {"line 3: an electrode line holds a number from 1 to 1999 and the coordinates X, Y and Z",
                  "line 6: a quadripole line holds its index and the electrode numbers A, B, M and N (0 or "
                  "more)"}},
        TBadCase{"sequence_without_quadripoles",
                 "#\tX\tY\tZ\r\n1\t0.00\t0.00\t0.00\r\n",
                 {"no quadripole section (a line with \"#\" and \"A\")"}},
        TBadCase{"pygimli_bad_lines",
                 "2\n# x y\n0 0\nzero 0\n2\n# a b m n\n1 2 0 0\n1 2 3.5 0\n",
                 {"line 4: an electrode line holds a number in each position column",
                  "line 8: columns a, b, m and n hold electrode indices (0 or more)"}},
        TBadCase{"pygimli_short", "2\n# x y\n0 0\n", {"the file ends before the last electrode"}},
        TBadCase{"pygimli_decimal_comma_and_short_rows",
                 "3\n# x y z\n0,5 0 0\n1 0\n2 0 0\n1\n# a b m n\n1 2 3\n",
                 {"line 3: a comma is not read: pyGIMLi data separate fields by spaces or tabs and write "
                  "decimals with a point",
                  "line 4: the line holds 2 fields where the token line names 3",
                  "line 8: the line holds 3 fields where the token line names 4"}},
        TBadCase{"pygimli_too_many_data",
                 "1\n# x\n0\n16001\n# a b m n\n",
                 {"the list holds 16001 quadripoles; a sequence holds at most 16000"}},
        TBadCase{"unknown_electrodes",
                 "a,b,m,n\n1,2,3,4\n1,11,3,49\n0,2,0,10\n",
                 {"line 3: electrode 11 is not defined", "line 3: electrode 49 is not defined"}},
        TBadCase{"pygimli_index_beyond_its_electrodes",
                 "2\n# x y\n0 0\n1 0\n1\n# a b m n\n1 2 3 0\n",
                 {"line 7: electrode 3 is not defined"}},
        TBadCase{"empty_list", "a,b,m,n\n", {"the list holds no quadripole"}},
        TBadCase{"repeated_electrodes",
                 "a,b,m,n\n1,1,1,1\n1,2,1,4\n1,0,2,0\n3,4,5,4\n",
                 {"line 2: electrode 1 stands twice in the quadripole; A, B, M and N are four electrodes",
                  "line 3: electrode 1 stands twice in the quadripole; A, B, M and N are four electrodes",
                  "line 5: electrode 4 stands twice in the quadripole; A, B, M and N are four electrodes"}},
        TBadCase{"pygimli_count_of_a_trillion",
                 "1\n# x\n0\n1000000000000\n# a b m n\n",
                 {"the list holds 1000000000000 quadripoles; a sequence holds at most 16000"}},
        TBadCase{"r2_count_of_a_trillion",
                 "1000000000000\n1 1 2 3 4\n",
                 {"the list holds 1000000000000 quadripoles; a sequence holds at most 16000"}},
        TBadCase{"r2_count_of_2_31",
                 "2147483648\n1 1 2 3 4\n",
                 {"the list holds 2147483648 quadripoles; a sequence holds at most 16000"}},
        TBadCase{"pygimli_data_count_of_2_31",
                 "1000000000000\n# x\n0\n",
                 {"line 1: the electrode count is a whole number from 0 to 1999"}},
        TBadCase{"r2_count_below_its_lines",
                 "2\n1 1 2 3 4\n2 2 3 4 5\n3 3 4 5 6\n\n4 4 5 6 7\n",
                 {"line 1: the count is 2, but 4 measurement lines follow it"}},
        TBadCase{"pygimli_count_of_2_31_minus_1",
                 "1\n# x\n0\n2147483647\n# a b m n\n",
                 {"the list holds 2147483647 quadripoles; a sequence holds at most 16000"}},
        TBadCase{"r3t_place_off_the_survey",
                 "1\n1\t1\t1\t1\t2\t1\t3\t3\t1\n",
                 {"line 2: string 3 has no electrode 1"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(QuadripoleList, RefusesMoreQuadripolesThanTheTableHolds) {
    std::string text = "a,b,m,n\n";
    // The <= makes one line more than the table holds, 16001. The quadripole itself is valid on
    // four electrodes, so the count is the only problem.
    for (int k = 0; k <= MaxQuadripoles; ++k) {
        text += "1,2,3,4\n";
    }
    auto sequence = MakeGridSurvey(4, 1);
    EXPECT_EQ(Load(*sequence, text),
              std::vector<std::string>{"the list holds 16001 quadripoles; a sequence holds at most 16000"});
    EXPECT_EQ(sequence->QuadCount, 0);
}

TEST(QuadripoleList, DescribesTheFirstTenProblemsAndCountsTheRest) {
    std::vector<std::string> problems;
    for (int k = 1; k <= 12; ++k) {
        problems.push_back("line " + std::to_string(k) + ": bad");
    }
    const std::string text = DescribeProblems(problems);
    EXPECT_NE(text.find("line 10: bad\nand 2 more"), std::string::npos);
    EXPECT_EQ(text.find("line 11"), std::string::npos);
}
