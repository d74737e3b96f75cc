/*
 * Checks the parsers that turn option texts into spacings and array indices. Two parameterised
 * suites run tables of texts through ParseLevelList and ParseSpacingOption and compare the factor
 * and levels, and a plain test covers array names and indices. A refused text gives an empty
 * optional, which the tables express as an empty level list.
 */
#include "cli/OptionValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TLevelCase {
    const char* Text;
    // Not read for refused texts, so the value there is arbitrary.
    float Factor;
    // Selected levels, or empty when the text is not accepted.
    std::vector<int> Levels;
};

// Shows the option text in reports; it has to share the namespace of TLevelCase to be found.
void PrintTo(const TLevelCase& c, std::ostream* out) {
    *out << '"' << c.Text << '"';
}

// Level n is kept in slot n - 1. Reading the slots in order gives ascending levels without
// duplicates, so expected lists must be written that way.
std::vector<int> SelectedLevels(const TSpacing& spacing) {
    std::vector<int> levels;
    for (int level = 1; level <= LevelCount; ++level) {
        if (spacing.Level[static_cast<size_t>(level - 1)] == 1) {
            levels.push_back(level);
        }
    }
    return levels;
}

// Both parsers give an optional spacing and share one case type, but separate classes are needed
// to give each its own table.
class LevelListTest : public ::testing::TestWithParam<TLevelCase> {};
class SpacingOptionTest : public ::testing::TestWithParam<TLevelCase> {};

} // namespace

TEST_P(LevelListTest, ReadsNumbersAndRanges) {
    const TLevelCase& c = GetParam();
    const std::optional<TSpacing> spacing = ParseLevelList(c.Text);
    // Must be ASSERT: it ties acceptance to a non-empty expected list and stops on a mismatch
    // before the values are compared.
    ASSERT_EQ(spacing.has_value(), !c.Levels.empty());
    if (spacing) {
        EXPECT_EQ(spacing->Factor, 1.0F);
        EXPECT_EQ(SelectedLevels(*spacing), c.Levels);
    }
}

// "3,3,2-3" selects 3 twice and then 2 and 3, which leaves {2, 3}. 64 is the highest level, and
// one bad part refuses the whole text: "1-65" is not shortened to 1-64.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelListTest,
    ::testing::Values(TLevelCase{"1", 1, {1}}, TLevelCase{"1-6,8", 1, {1, 2, 3, 4, 5, 6, 8}},
                      TLevelCase{"64", 1, {64}}, TLevelCase{"3,3,2-3", 1, {2, 3}}, TLevelCase{"0", 1, {}},
                      TLevelCase{"65", 1, {}}, TLevelCase{"1-65", 1, {}}, TLevelCase{"6-1", 1, {}},
                      TLevelCase{"", 1, {}}, TLevelCase{"1,", 1, {}}, TLevelCase{",1", 1, {}},
                      TLevelCase{"1--3", 1, {}}, TLevelCase{"a", 1, {}}, TLevelCase{"1 2", 1, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(SpacingOptionTest, ReadsFactorAndLevels) {
    const TLevelCase& c = GetParam();
    const std::optional<TSpacing> spacing = ParseSpacingOption(c.Text);
    ASSERT_EQ(spacing.has_value(), !c.Levels.empty());
    if (spacing) {
        EXPECT_EQ(spacing->Factor, c.Factor);
        EXPECT_EQ(SelectedLevels(*spacing), c.Levels);
    }
}

// "2:2,4" reads as factor 2 with levels 2 and 4. Factor 12 is accepted while 1 and 13 are refused,
// and the part after the colon follows the level rules, so "3:" and "3:0" fail.
INSTANTIATE_TEST_SUITE_P(Cases, SpacingOptionTest,
                         ::testing::Values(TLevelCase{"2:2,4", 2, {2, 4}},
                                           TLevelCase{"12:1-3", 12, {1, 2, 3}}, TLevelCase{"1:1", 0, {}},
                                           TLevelCase{"13:1", 0, {}}, TLevelCase{"3", 0, {}},
                                           TLevelCase{"3:", 0, {}}, TLevelCase{":1", 0, {}},
                                           TLevelCase{"3:0", 0, {}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The flag selects the borehole catalogue, and an index or name counts only there: 2 is
// dipole-dipole on the surface but out of range in a borehole, whose indices are 0 and 1.
TEST(ArrayOptionTest, TakesIndexOrNameOfTheSurveysCatalogue) {
    EXPECT_EQ(ParseArray("dipole-dipole", false), 2);
    EXPECT_EQ(ParseArray("wenner", false), 6);
    EXPECT_EQ(ParseArray("Schlumberger reciprocal", false), 8);
    EXPECT_EQ(ParseArray("8", false), 8);
    EXPECT_EQ(ParseArray("multiple-gradient", false), 9);
    EXPECT_EQ(ParseArray("10", false), std::nullopt);
    EXPECT_EQ(ParseArray("-1", false), std::nullopt);
    EXPECT_EQ(ParseArray("Wenner-", false), std::nullopt);
    EXPECT_EQ(ParseArray("1", true), 1);
    EXPECT_EQ(ParseArray("2", true), std::nullopt);
    EXPECT_EQ(ParseArray("dipole-dipole diagonal", true), 1);
    EXPECT_EQ(ParseArray("dipole-dipole diagonal", false), std::nullopt);
    // Names are joined in index order, so the second one is the array with index 1.
    EXPECT_EQ(ArrayNames(true), "dipole-dipole equatorial, dipole-dipole diagonal");
}
