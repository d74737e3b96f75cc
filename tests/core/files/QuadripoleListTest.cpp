#include "files/QuadripoleList.h"
#include "SurveyFixtures.h"
#include "files/SequenceExport.h"
#include "files/SequenceFile.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A generated dipole-dipole table of 12 electrodes on a line, levels 1 to 4.
std::unique_ptr<TSequence> GeneratedLine() {
    auto sequence = MakeGridSurvey(12, 1, 2.0F);
    SelectLevelRange(sequence->Spacings[0], 1, 4);
    GenerateQuadripoles(*sequence, false);
    return sequence;
}

// Reads the text into a fresh document the way the front ends do: read, check, store.
std::vector<std::string> Load(TSequence& target, const std::string& text) {
    const TListRead read = ReadQuadripoleListText(text);
    if (!read.Problems.empty()) {
        return read.Problems;
    }
    std::vector<std::string> problems = CheckQuadripoleList(read.List, target);
    if (problems.empty()) {
        StoreQuadripoleList(target, read.List);
    }
    return problems;
}

void ExpectSameSurvey(const TSequence& loaded, const TSequence& original) {
    EXPECT_EQ(Sequence(loaded), Sequence(original));
    EXPECT_EQ(loaded.NbNodes, original.NbNodes);
    for (int slot = 1; slot <= LastScannedSlot; ++slot) {
        const TElectrode& a = loaded.Electrodes[static_cast<size_t>(slot)];
        const TElectrode& b = original.Electrodes[static_cast<size_t>(slot)];
        ASSERT_EQ(a.Number, b.Number) << slot;
        EXPECT_FLOAT_EQ(a.X, b.X);
        EXPECT_FLOAT_EQ(a.Y, b.Y);
        EXPECT_FLOAT_EQ(a.Z, b.Z);
    }
}

struct TBadCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Problems;
};

void PrintTo(const TBadCase& c, std::ostream* out) {
    *out << c.Name;
}

class BadListTest : public ::testing::TestWithParam<TBadCase> {};

} // namespace

TEST(QuadripoleList, SequenceFileReadsBackIntoTheSameTable) {
    const auto original = GeneratedLine();
    ASSERT_GT(original->QuadCount, 20);
    for (const char separator : {CommaSeparator, SpaceSeparator, TabSeparator}) {
        const std::string text = SequenceFileText(*original, SaveCoordinates | SaveQuadripoles, separator);
        ASSERT_EQ(DetectListFormat(text), TListFormat::Sequence);
        auto loaded = std::make_unique<TSequence>();
        EXPECT_EQ(Load(*loaded, text), std::vector<std::string>{});
        ExpectSameSurvey(*loaded, *original);
    }
}

TEST(QuadripoleList, ExportsReadBackIntoTheSameTable) {
    const auto original = GeneratedLine();
    for (const TExportFormat format : {TExportFormat::Pygimli, TExportFormat::Csv}) {
        const std::string text = ExportSequenceText(format, *original, false).Text;
        auto loaded = MakeGridSurvey(12, 1, 2.0F);
        EXPECT_EQ(Load(*loaded, text), std::vector<std::string>{});
        ExpectSameSurvey(*loaded, *original);
    }
}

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
    const std::string text =
        "3 # electrodes\n#x z\n0 0\n1 -2.5\n2 -5\n2\n# A b M n rhoa\n1 2 3 0 10.5\n3\t0\t1\t2\t9\n0\n";
    const TListRead read = ReadQuadripoleListText(text);
    ASSERT_EQ(read.Problems, std::vector<std::string>{});
    EXPECT_EQ(read.List.Quadripoles, (std::vector<TQuadripole>{{1, 2, 3, 0}, {3, 0, 1, 2}}));
    ASSERT_EQ(read.List.Electrodes.size(), 3U);
    EXPECT_EQ(read.List.Electrodes[1].Number, 2);
    EXPECT_EQ(read.List.Electrodes[1].X, 1.0F);
    EXPECT_EQ(read.List.Electrodes[1].Z, 2.5F);
}

TEST_P(BadListTest, ReportsEveryBadLineByItsNumber) {
    const TBadCase& c = GetParam();
    auto sequence = MakeGridSurvey(10, 1);
    const std::vector<TQuadripole> before = Sequence(*sequence);
    EXPECT_EQ(Load(*sequence, c.Text), c.Problems);
    EXPECT_EQ(Sequence(*sequence), before) << "nothing is half-read";
}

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
        TBadCase{"pygimli_too_many_data",
                 "1\n# x\n0\n16001\n# a b m n\n",
                 {"the list holds 16001 quadripoles; a sequence holds at most 16000"}},
        TBadCase{"unknown_electrodes",
                 "a,b,m,n\n1,2,3,4\n1,11,3,49\n0,2,0,10\n",
                 {"line 3: electrode 11 is not defined", "line 3: electrode 49 is not defined"}},
        TBadCase{"pygimli_index_beyond_its_electrodes",
                 "2\n# x y\n0 0\n1 0\n1\n# a b m n\n1 2 3 0\n",
                 {"line 7: electrode 3 is not defined"}},
        TBadCase{"empty_list", "a,b,m,n\n", {"the list holds no quadripole"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(QuadripoleList, RefusesMoreQuadripolesThanTheTableHolds) {
    std::string text = "a,b,m,n\n";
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
