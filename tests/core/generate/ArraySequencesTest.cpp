// The documented sequences of every array, as tables of cases, and how level flags are read.
#include "SurveyFixtures.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

using Q = TQuadripole;

namespace {

// One spacing of a case. The test copies the k-th choice into the k-th spacing of the survey, so a
// spacing to be passed over still needs an entry: the {0, {}} of WennerThirdSpacingFirst leaves
// the second spacing without levels and lets factor 3 land in the third.
struct TSpacingChoice {
    float Factor;
    // Level numbers count from 1 to LevelCount. The test writes level n to flag n - 1, so a 0 here
    // would index outside the flags.
    std::vector<int> Levels;
};

// One expected sequence: the survey, the array and spacings, the number of quadripoles and the
// first and last of them.
struct TSequenceCase {
    // Becomes part of the test's name through CaseName. GoogleTest accepts only letters, digits
    // and underscores there, and no name twice in one suite.
    std::string Name;
    // A maker instead of a finished survey: test parameters are copied, which a unique_ptr does
    // not allow, and each test needs a fresh survey it can change.
    std::function<std::unique_ptr<TSequence>()> Survey;
    bool Borehole;
    // An index into the catalogue chosen by Borehole, so 0 means complete pole-pole on the surface
    // but equatorial between boreholes.
    int ArrayType;
    std::vector<TSpacingChoice> Spacings;
    // The exact length of the sequence. It is the only check on the quadripoles between Head and
    // Tail, which are not compared one by one.
    size_t Count;
    std::vector<Q> Head;
    // Cases may leave this out. An empty tail compares two empty vectors, which always holds.
    std::vector<Q> Tail = {};
};

// Lists 1, 2, 3 and so on up to LevelCount, to select more levels than a short line can hold. On
// five electrodes a Wenner quadripole of level 1 is 3 steps long and fits twice, while level 2
// needs 6 steps and already reaches past the end.
std::vector<int> EveryLevel() {
    std::vector<int> levels(LevelCount);
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

std::function<std::unique_ptr<TSequence>()> Grid(int nx, int ny, float dx = 1.0F, float dy = 1.0F) {
    // Captured by value, because the maker is called when the test runs, long after these
    // parameters are gone.
    return [=] { return MakeGridSurvey(nx, ny, dx, dy); };
}

// `boreholes` boreholes dx apart, electrodes at the given rows of each (1 m apart), numbered down
// each borehole in turn. `missing` names electrodes (by borehole and row) left out.
std::function<std::unique_ptr<TSequence>()> Boreholes(int boreholes, int rows, float dx,
                                                      std::vector<std::pair<int, int>> missing = {}) {
    // The copy of `missing` lives in the returned function, so the maker can be called again and
    // builds the same survey each time.
    return [=] {
        auto survey = std::make_unique<TSequence>();
        survey->XGridSize = boreholes;
        survey->YZGridSize = rows;
        survey->XGridSpacing = dx;
        // Raised only for electrodes that are placed, so a gap shifts the numbers after it. With 3
        // boreholes of 3 rows and {1, 1} missing, the first borehole holds 1 to 3, the second 4
        // and 5 at rows 0 and 2, and the third 6 to 8.
        int number = 0;
        for (int borehole = 0; borehole < boreholes; ++borehole) {
            for (int row = 0; row < rows; ++row) {
                if (std::find(missing.begin(), missing.end(), std::pair{borehole, row}) == missing.end()) {
                    PlaceElectrode(*survey, ++number, static_cast<float>(borehole) * dx,
                                   static_cast<float>(row), true);
                }
            }
        }
        return survey;
    };
}

// Needs no members or set-up of its own: all that differs between tests comes from the parameter.
class ArraySequenceTest : public testing::TestWithParam<TSequenceCase> {};

// Turns the case into a survey, generates once and compares the length, the start and the end of
// the table. The order of the quadripoles matters as much as their values, since Head and Tail are
// compared position by position.
TEST_P(ArraySequenceTest, GivesTheDocumentedSequence) {
    const TSequenceCase& c = GetParam();
    auto survey = c.Survey();
    // Spacings beyond those listed keep what the maker gave them, so a case relies on them having
    // no level selected.
    for (size_t k = 0; k < c.Spacings.size(); ++k) {
        survey->Spacings[k].Factor = c.Spacings[k].Factor;
        // Clears the flags the maker may have set. Otherwise a case such as
        // CompleteLineWithoutLevelOne could still have level 1 selected and would not give 0
        // quadripoles.
        SetFirstLevels(survey->Spacings[k], 0);
        for (const int level : c.Spacings[k].Levels) {
            // The flag has to be exactly 1 for the spacing to count as used; LevelFlagsTest below
            // shows that a 2 alone does not do it.
            survey->Spacings[k].Level[static_cast<size_t>(level - 1)] = 1;
        }
    }
    (c.Borehole ? survey->BoreholeArrayType : survey->ArrayType) = c.ArrayType;
    // The returned number of injections is not checked here; the sequence is read back from the
    // survey.
    GenerateQuadripoles(*survey, c.Borehole);

    const auto sequence = Sequence(*survey);
    // An ASSERT, because the iterator arithmetic below would run outside the vector if the
    // sequence were shorter than expected.
    ASSERT_EQ(sequence.size(), c.Count);
    // Guards against a badly written case: Head and Tail together may not be longer than Count, so
    // they never overlap and both ranges stay inside the sequence.
    ASSERT_GE(sequence.size(), c.Head.size() + c.Tail.size());
    EXPECT_EQ(std::vector<Q>(sequence.begin(), sequence.begin() + static_cast<long>(c.Head.size())), c.Head);
    EXPECT_EQ(std::vector<Q>(sequence.end() - static_cast<long>(c.Tail.size()), sequence.end()), c.Tail);
}

// Without this, GoogleTest would number the cases and a failure would not say which array and grid
// it concerns.
std::string CaseName(const testing::TestParamInfo<TSequenceCase>& info) {
    return info.param.Name;
}

// Positions in the surface catalogue, as written to ArrayType. They have to follow the order of
// that catalogue. Index 2 has no name here because no case in these tables uses it.
constexpr int CompletePolePole = 0;
constexpr int CrossDiagonalPolePole = 1;
constexpr int Equatorial = 3;
constexpr int PoleDipoleForward = 4;
constexpr int PoleDipoleReverse = 5;
constexpr int Wenner = 6;
constexpr int WennerSchlumberger = 7;
constexpr int SchlumbergerReciprocal = 8;
// Borehole arrays are counted separately, from 0 again, and go to BoreholeArrayType. The Borehole
// flag of the case has to match the constant used.
constexpr int BoreholeEquatorial = 0;
constexpr int BoreholeDiagonal = 1;

// Members stand in the order A, B, M, N, and a 0 in A and M marks the electrodes that pole-pole
// does not use. Each B is paired with the electrodes 1 to 3 steps further on, 4 + 3 + 2 = 9 pairs;
// (1, 5) is absent because it is 4 steps apart. Both pole-pole arrays give this list on a line, so
// their cases share it.
const std::vector<Q> LineOfFivePolePole{{0, 1, 0, 2}, {0, 1, 0, 3}, {0, 1, 0, 4}, {0, 2, 0, 3}, {0, 2, 0, 4},
                                        {0, 2, 0, 5}, {0, 3, 0, 4}, {0, 3, 0, 5}, {0, 4, 0, 5}};

// Wenner on ten electrodes in a line, levels 1 to 3.
TSequenceCase WennerOnTen(std::string name, std::function<std::unique_ptr<TSequence>()> survey) {
    // At level a the quadripole is (i, i + 3a, i + a, i + 2a), so on ten electrodes level 1 fits 7
    // times, level 2 fits 4 times and level 3 once, 12 in all. Each electrode takes its highest
    // level first: (1, 10, 4, 7) is level 3 and (1, 4, 2, 3) level 1. The survey is passed in
    // because a row and a column numbered along their length must give the same list, whatever the
    // grid spacing.
    return {std::move(name),
            std::move(survey),
            false,
            Wenner,
            {{1, {1, 2, 3}}},
            12,
            {{1, 10, 4, 7}, {1, 7, 3, 5}, {1, 4, 2, 3}, {2, 8, 4, 6}, {2, 5, 3, 4}},
            {{7, 10, 8, 9}}};
}

// N is sought on B's row, column and diagonal (cross-diagonal), or on every node of higher or
// equal row and column, with the in-line ones gated by level 1 (complete).
INSTANTIATE_TEST_SUITE_P(
    PolePole, ArraySequenceTest,
    testing::Values(
        TSequenceCase{
            "CompleteLine", Grid(5, 1), false, CompletePolePole, {{1, {1, 2, 3}}}, 9, LineOfFivePolePole},
        TSequenceCase{"CrossDiagonalLine",
                      Grid(5, 1),
                      false,
                      CrossDiagonalPolePole,
                      {{1, {1, 2, 3}}},
                      9,
                      LineOfFivePolePole},
        TSequenceCase{
            "CompleteLineWithoutLevelOne", Grid(5, 1), false, CompletePolePole, {{1, {2, 3}}}, 0, {}},
        TSequenceCase{"CrossDiagonalLineWithoutLevelOne",
                      Grid(5, 1),
                      false,
                      CrossDiagonalPolePole,
                      {{1, {2, 3}}},
                      5,
                      {{0, 1, 0, 3}, {0, 1, 0, 4}, {0, 2, 0, 4}, {0, 2, 0, 5}, {0, 3, 0, 5}}},
        TSequenceCase{"CompleteGridLevelOne",
                      Grid(3, 3),
                      false,
                      CompletePolePole,
                      {{1, {1}}},
                      16,
                      {{0, 1, 0, 4}, {0, 1, 0, 2}, {0, 1, 0, 5}},
                      {{0, 8, 0, 9}}},
        TSequenceCase{"CrossDiagonalGridLevelOne",
                      Grid(3, 3),
                      false,
                      CrossDiagonalPolePole,
                      {{1, {1}}},
                      16,
                      {{0, 1, 0, 2}, {0, 1, 0, 4}, {0, 1, 0, 5}},
                      {{0, 8, 0, 9}}},
        TSequenceCase{"CompleteGridLevelsOneAndTwo",
                      Grid(3, 3),
                      false,
                      CompletePolePole,
                      {{1, {1, 2}}},
                      27,
                      {{0, 1, 0, 4},
                       {0, 1, 0, 7},
                       {0, 1, 0, 2},
                       {0, 1, 0, 3},
                       {0, 1, 0, 5},
                       {0, 1, 0, 8},
                       {0, 1, 0, 6},
                       {0, 1, 0, 9}}},
        TSequenceCase{"CrossDiagonalGridLevelsOneAndTwo",
                      Grid(3, 3),
                      false,
                      CrossDiagonalPolePole,
                      {{1, {1, 2}}},
                      23,
                      {{0, 1, 0, 2}, {0, 1, 0, 3}, {0, 1, 0, 4}, {0, 1, 0, 7}, {0, 1, 0, 5}, {0, 1, 0, 9}}},
        TSequenceCase{
            "CompleteGridLevelTwoOnly", Grid(3, 3), false, CompletePolePole, {{1, {2}}}, 1, {{0, 1, 0, 9}}},
        // Each spacing selecting level 1 repeats the in-line quadripoles, as outer and as inner spacing.
        TSequenceCase{"CompleteLineTwoSpacingsWithLevelOne",
                      Grid(3, 1),
                      false,
                      CompletePolePole,
                      {{1, {1}}, {2, {1}}},
                      8,
                      std::vector<Q>(4, Q{0, 1, 0, 2}),
                      std::vector<Q>(4, Q{0, 2, 0, 3})}),
    CaseName);

// The counts follow from the length of a quadripole. On ten electrodes Wenner-Schlumberger at
// level n is 2n + 1 steps long and fits 9 - 2n times, 7 + 5 + 3 = 15; its second spacing of factor
// 2 adds 4 at level 2, while level 4 needs 10 steps and adds none, giving 19. Pole-dipole is n + 1
// steps long and fits 9 - n times, 8 + 7 + 6 = 21. Equatorial needs two rows and two columns, so a
// single line or column gives nothing.
INSTANTIATE_TEST_SUITE_P(
    OtherSurfaceArrays, ArraySequenceTest,
    testing::Values(
        WennerOnTen("WennerLine", Grid(10, 1)),
        WennerOnTen("WennerColumnWithItsOwnRowSpacing", Grid(1, 10, 1.0F, 2.5F)),
        TSequenceCase{"WennerEveryLevelOnAShortLine",
                      Grid(5, 1),
                      false,
                      Wenner,
                      {{1, EveryLevel()}},
                      2,
                      {{1, 4, 2, 3}, {2, 5, 3, 4}}},
        // The factor plays no part in the geometry; the third spacing comes first.
        TSequenceCase{"WennerThirdSpacingFirst",
                      Grid(4, 1),
                      false,
                      Wenner,
                      {{1, {1}}, {0, {}}, {3, {1}}},
                      2,
                      {{1, 4, 2, 3}, {1, 4, 2, 3}}},
        TSequenceCase{"WennerSchlumbergerLine",
                      Grid(10, 1),
                      false,
                      WennerSchlumberger,
                      {{1, {1, 2, 3}}},
                      15,
                      {{1, 8, 4, 5}, {1, 6, 3, 4}, {1, 4, 2, 3}, {2, 9, 5, 6}},
                      {{7, 10, 8, 9}}},
        TSequenceCase{"WennerSchlumbergerSecondSpacing",
                      Grid(10, 1),
                      false,
                      WennerSchlumberger,
                      {{1, {1, 2, 3}}, {2, {2, 4}}},
                      19,
                      {{1, 7, 3, 5}, {1, 8, 4, 5}, {1, 6, 3, 4}, {1, 4, 2, 3}}},
        TSequenceCase{"SchlumbergerReciprocalLine",
                      Grid(10, 1),
                      false,
                      SchlumbergerReciprocal,
                      {{1, {1, 2, 3}}},
                      15,
                      {{2, 3, 1, 4}, {3, 4, 1, 6}, {3, 4, 2, 5}, {4, 5, 1, 8}},
                      {{8, 9, 7, 10}}},
        TSequenceCase{"PoleDipoleForwardLine",
                      Grid(10, 1),
                      false,
                      PoleDipoleForward,
                      {{1, {1, 2, 3}}},
                      21,
                      {{0, 1, 2, 3}, {0, 1, 3, 4}, {0, 1, 4, 5}, {0, 2, 3, 4}},
                      {{0, 8, 9, 10}}},
        TSequenceCase{"PoleDipoleReverseLine",
                      Grid(10, 1),
                      false,
                      PoleDipoleReverse,
                      {{1, {1, 2, 3}}},
                      21,
                      {{0, 10, 9, 8}, {0, 10, 8, 7}, {0, 10, 7, 6}, {0, 9, 8, 7}},
                      {{0, 3, 2, 1}}},
        TSequenceCase{"PoleDipoleForwardGrid",
                      Grid(3, 3),
                      false,
                      PoleDipoleForward,
                      {{1, {1}}},
                      6,
                      {{0, 1, 2, 3}, {0, 1, 4, 7}, {0, 2, 5, 8}, {0, 3, 6, 9}, {0, 4, 5, 6}, {0, 7, 8, 9}}},
        TSequenceCase{"PoleDipoleReverseGrid",
                      Grid(3, 3),
                      false,
                      PoleDipoleReverse,
                      {{1, {1}}},
                      6,
                      {{0, 9, 8, 7}, {0, 9, 6, 3}, {0, 8, 5, 2}, {0, 7, 4, 1}, {0, 6, 5, 4}, {0, 3, 2, 1}}},
        TSequenceCase{"EquatorialGrid",
                      Grid(3, 3),
                      false,
                      Equatorial,
                      {{1, {1, 2}}},
                      12,
                      {{1, 4, 2, 5}, {1, 4, 3, 6}, {1, 2, 4, 5}, {1, 2, 7, 8}, {2, 5, 3, 6}},
                      {{5, 6, 8, 9}}},
        TSequenceCase{"EquatorialLine", Grid(10, 1), false, Equatorial, {{1, {1, 2, 3}}}, 0, {}},
        TSequenceCase{"EquatorialColumn", Grid(1, 10), false, Equatorial, {{1, {1, 2, 3}}}, 0, {}}),
    CaseName);

// Boreholes are columns along X, rows are depths along Z.
INSTANTIATE_TEST_SUITE_P(
    BoreholeArrays, ArraySequenceTest,
    testing::Values(
        TSequenceCase{"EquatorialTwoBoreholes",
                      Boreholes(2, 5, 5.0F),
                      true,
                      BoreholeEquatorial,
                      {{1, {1, 2, 3}}},
                      9,
                      {{1, 6, 2, 7},
                       {1, 6, 3, 8},
                       {1, 6, 4, 9},
                       {2, 7, 3, 8},
                       {2, 7, 4, 9},
                       {2, 7, 5, 10},
                       {3, 8, 4, 9},
                       {3, 8, 5, 10},
                       {4, 9, 5, 10}}},
        // Borehole arrays read only the first spacing.
        TSequenceCase{"EquatorialIgnoresSecondAndThirdSpacings",
                      Boreholes(2, 5, 5.0F),
                      true,
                      BoreholeEquatorial,
                      {{1, {1, 2, 3}}, {2, {1, 2}}, {3, {1}}},
                      9,
                      {{1, 6, 2, 7}, {1, 6, 3, 8}, {1, 6, 4, 9}},
                      {{3, 8, 5, 10}, {4, 9, 5, 10}}},
        TSequenceCase{"DiagonalTwoBoreholes",
                      Boreholes(2, 5, 5.0F),
                      true,
                      BoreholeDiagonal,
                      {{1, {1, 2, 3}}},
                      16,
                      {{1, 6, 2, 7},
                       {1, 6, 3, 7},
                       {1, 6, 4, 7},
                       {1, 6, 3, 8},
                       {1, 6, 4, 8},
                       {1, 6, 4, 9},
                       {2, 7, 3, 8}},
                      {{3, 8, 5, 9}, {3, 8, 5, 10}, {4, 9, 5, 10}}},
        // Stage 1 along the first row comes before stage 2 across boreholes.
        TSequenceCase{"EquatorialFiveBoreholes",
                      Boreholes(5, 2, 1.0F),
                      true,
                      BoreholeEquatorial,
                      {{1, {1, 2}}},
                      7,
                      {{1, 3, 5, 7},
                       {1, 3, 7, 9},
                       {3, 5, 7, 9},
                       {1, 3, 2, 4},
                       {3, 5, 4, 6},
                       {5, 7, 6, 8},
                       {7, 9, 8, 10}}},
        // Electrode 2 pairs with the third borehole across the missing one.
        TSequenceCase{"EquatorialAcrossAGap",
                      Boreholes(3, 3, 5.0F, {{1, 1}}),
                      true,
                      BoreholeEquatorial,
                      {{1, {1, 2}}},
                      3,
                      {{1, 4, 3, 5}, {2, 7, 3, 8}, {4, 6, 5, 8}}},
        TSequenceCase{"DiagonalAcrossAGap",
                      Boreholes(3, 3, 5.0F, {{1, 1}}),
                      true,
                      BoreholeDiagonal,
                      {{1, {1, 2}}},
                      3,
                      {{1, 4, 3, 5}, {2, 7, 3, 8}, {4, 6, 5, 8}}},
        TSequenceCase{"EquatorialSingleBorehole",
                      Boreholes(1, 5, 5.0F),
                      true,
                      BoreholeEquatorial,
                      {{1, {1, 2, 3}}},
                      0,
                      {}},
        TSequenceCase{
            "DiagonalSingleRow", Boreholes(5, 1, 1.0F), true, BoreholeDiagonal, {{1, {1, 2}}}, 0, {}}),
    CaseName);

} // namespace

// A spacing counts as used only with a flag of exactly 1; once used, any non-zero flag selects its level.
TEST(LevelFlagsTest, SpacingNeedsAFlagOfOneAndALevelAnyNonZeroFlag) {
    // Seven electrodes are just enough for one Wenner quadripole of level 2, which is 6 steps
    // long, so the effect of that level shows as a single entry.
    auto survey = MakeGridSurvey(7, 1);
    // The index that Wenner names above.
    survey->ArrayType = 6;
    SetFirstLevels(survey->Spacings[0], 0);
    // Level 2 is flagged, but with 2 instead of 1. No flag of the spacing equals 1, so the spacing
    // is passed over as a whole and the table stays empty.
    survey->Spacings[0].Level[1] = 2;
    GenerateQuadripoles(*survey, false);
    EXPECT_EQ(survey->QuadCount, 0);

    // Selecting level 1 brings the spacing into use, and the untouched 2 at level 2 now selects
    // that level as well.
    survey->Spacings[0].Level[0] = 1;
    GenerateQuadripoles(*survey, false);
    // (1, 7, 3, 5) comes from level 2 and stands first because the highest level leads. The other
    // four are level 1, which is 3 steps long and fits at electrodes 1 to 4.
    EXPECT_EQ(Sequence(*survey),
              (std::vector<Q>{{1, 7, 3, 5}, {1, 4, 2, 3}, {2, 5, 3, 4}, {3, 6, 4, 5}, {4, 7, 5, 6}}));
}
