/*
 * Checks GeometricFactor on electrodes placed by hand, and the two formatters that turn factors
 * and gains into text. A factor case travels from FactorSurvey into one table slot, through
 * GeometricFactor and out as a string, so position lookup, arithmetic and formatting are tested
 * together. The formatters then get plain numbers with a point or a comma as separator, which
 * tells a formatting error from a wrong factor.
 */
#include "optimise/Statistics.h"
#include "SurveyFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr int32_t Remote = 0;
constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();

// Electrodes 1 to 4 at X = 0 to 3 m; 5 at X = 5 m; 6 to 9 at one point; 11 to 14 with 13 and 14 on
// the perpendicular bisector of 11 and 12; 21 to 24 down a borehole at Z = 0 to 3 m.
std::unique_ptr<TSequence> FactorSurvey() {
    auto survey = std::make_unique<TSequence>();
    for (int e = 1; e <= 4; ++e) {
        PlaceElectrode(*survey, e, static_cast<float>(e - 1), 0.0F);
        // With true as the last argument the value before it is taken as Z instead of Y.
        // Electrodes 21 to 24 thus repeat the spacing of 1 to 4 vertically and must give the same
        // factor.
        PlaceElectrode(*survey, 20 + e, 7.0F, static_cast<float>(e - 1), true);
    }
    PlaceElectrode(*survey, 5, 5.0F, 0.0F);
    for (int e = 6; e <= 9; ++e) {
        PlaceElectrode(*survey, e, 10.0F, 10.0F);
    }
    PlaceElectrode(*survey, 11, 0.0F, 0.0F);
    PlaceElectrode(*survey, 12, 2.0F, 0.0F);
    PlaceElectrode(*survey, 13, 1.0F, 1.0F);
    PlaceElectrode(*survey, 14, 1.0F, 2.0F);
    return survey;
}

// The factor is expected as text, so a case passes only when all fifteen digits agree, with no
// tolerance.
struct TFactorCase {
    TQuadripole Quadripole;
    std::string Shown;
};

// Without this overload GoogleTest would print the bytes of a failing case.
void PrintTo(const TFactorCase& c, std::ostream* out) {
    PrintTo(c.Quadripole, out);
}

class GeometricFactorTest : public ::testing::TestWithParam<TFactorCase> {};

} // namespace

TEST_P(GeometricFactorTest, ShowsFifteenDigits) {
    auto survey = FactorSurvey();
    // The slot and the index passed to GeometricFactor must agree; both count from 0.
    survey->Quadripoles[3] = GetParam().Quadripole;
    EXPECT_EQ(FormatGeometricFactor(GeometricFactor(*survey, 3), "."), GetParam().Shown);
}

// The values follow K = 2π / D with D = 1/AM - 1/BM - 1/AN + 1/BN, where a term with a remote
// electrode drops out. For (1,2,3,4) D = 1/2 - 1 - 1/3 + 1/2 = -1/3. For (1, ElectrodeSlots, 3,
// -1) only AM = 2 remains, so D = 1/2 and K = 4π. Where no term remains or the terms cancel, the
// expected factor is 1.
INSTANTIATE_TEST_SUITE_P(Quadripoles, GeometricFactorTest,
                         ::testing::Values(
                             // Inverse distances in single precision: not -6π (-18.8495559215388).
                             TFactorCase{{1, 2, 3, 4}, "-18.8495553597782"},
                             // Reversing the quadripole changes the sign.
                             TFactorCase{{1, 2, 4, 3}, "18.8495553597782"},
                             // Wenner: D = 1.
                             TFactorCase{{1, 4, 2, 3}, "6.28318530717959"},
                             // Only G(AM) = 0.2 in single precision remains for a pole-pole quadripole.
                             TFactorCase{{1, Remote, 5, Remote}, "31.4159260677642"},
                             // Z takes part as well as X and Y.
                             TFactorCase{{21, 22, 23, 24}, "-18.8495553597782"},
                             TFactorCase{{Remote, Remote, Remote, Remote}, "1"},
                             TFactorCase{{6, 7, 8, 9}, "1"},
                             // M and N on the perpendicular bisector of AB: D = 0.
                             TFactorCase{{11, 12, 13, 14}, "1"},
                             // Numbers outside the electrode table count as remote electrodes.
                             TFactorCase{{1, ElectrodeSlots, 3, -1}, "12.5663706143592"},
                             TFactorCase{{-1, -1, -1, -1}, "1"},
                             TFactorCase{{Lowest, 2, 3, 100000}, "-6.28318530717959"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

namespace {

// Value is empty only for a gain that does not exist. Such a case belongs in the FormatGain suite,
// because the factor test dereferences Value.
struct TFormatCase {
    std::optional<double> Value;
    std::string Separator;
    std::string Shown;
};

void PrintTo(const TFormatCase& c, std::ostream* out) {
    *out << '"' << c.Shown << '"';
}

class FormatGainTest : public ::testing::TestWithParam<TFormatCase> {};
class FormatGeometricFactorTest : public ::testing::TestWithParam<TFormatCase> {};

} // namespace

TEST_P(FormatGainTest, TwoSignificantDigits) {
    EXPECT_EQ(FormatGain(GetParam().Value, GetParam().Separator), GetParam().Shown);
}

// Trailing zeros are dropped, so 4.0 gives 4. The exponent form begins where two digits cannot
// reach the units, as for 1234, or where the exponent falls below -4, as for 0.0000123.
INSTANTIATE_TEST_SUITE_P(Values, FormatGainTest,
                         ::testing::Values(TFormatCase{3.393, ".", "3.4"},
                                           TFormatCase{207.0 / 61.0, ".", "3.4"}, TFormatCase{4.0, ".", "4"},
                                           TFormatCase{1.0, ".", "1"}, TFormatCase{0.95, ".", "0.95"},
                                           TFormatCase{3.393, ",", "3,4"}, TFormatCase{0.96, ",", "0,96"},
                                           TFormatCase{1234.0, ".", "1.2E+03"},
                                           TFormatCase{0.0000123, ",", "1,2E-05"},
                                           TFormatCase{std::nullopt, ".", ""}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(FormatGeometricFactorTest, FifteenSignificantDigits) {
    EXPECT_EQ(FormatGeometricFactor(*GetParam().Value, GetParam().Separator), GetParam().Shown);
}

// 123456789012345.6 has fifteen digits before the point, so it is rounded to a whole number and
// still needs no exponent; 1e20 has more and gets one.
INSTANTIATE_TEST_SUITE_P(Values, FormatGeometricFactorTest,
                         ::testing::Values(TFormatCase{6.283185307179586, ".", "6.28318530717959"},
                                           TFormatCase{6.283185307179586, ",", "6,28318530717959"},
                                           TFormatCase{-2.5, ".", "-2.5"}, TFormatCase{1.0, ",", "1"},
                                           TFormatCase{123456789012345.6, ".", "123456789012346"},
                                           TFormatCase{1e20, ".", "1E+20"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
