/*
 * Checks that FormatTwoDecimals rounds the exact binary value of its argument to two decimals,
 * with halves going away from zero. The table covers floats, the caller's separator, the sign of
 * results that round to zero, and the texts for infinities and NaN. Separate tests cover the
 * largest float and arguments of type double.
 */
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct TFormatCase {
    float Value;
    char Separator;
    const char* Expected;
};

void PrintTo(const TFormatCase& c, std::ostream* out) {
    *out << c.Expected;
}

class TwoDecimalsTest : public ::testing::TestWithParam<TFormatCase> {};

} // namespace

// Scaling in float first would spoil the tie decision: 2.675F is just under 2.675, but times 100
// it rounds to 267.5 and would give 2.68.
TEST_P(TwoDecimalsTest, RoundsTheStoredFloatHalfAwayFromZero) {
    const TFormatCase& c = GetParam();
    EXPECT_EQ(FormatTwoDecimals(c.Value, c.Separator), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoDecimalsTest,
    ::testing::Values(TFormatCase{0.125F, '.', "0.13"},   // exactly half-way: away from zero
                      TFormatCase{-0.125F, '.', "-0.13"}, //
                      TFormatCase{2.675F, '.', "2.67"},   // stored as 2.67499995...
                      TFormatCase{0.005F, '.', "0.00"},   // stored as 0.004999999888...
                      TFormatCase{-1.005F, '.', "-1.00"}, // stored as -1.004999995...
                      TFormatCase{0.995F, '.', "1.00"},   // stored as 0.995000005...
                      TFormatCase{0.0F, '.', "0.00"},     //
                      TFormatCase{-0.0F, '.', "0.00"},    // no negative zero
                      TFormatCase{-0.004F, '.', "0.00"},  // rounds to zero: no sign
                      TFormatCase{1.5F, '.', "1.50"},     //
                      TFormatCase{-7.0F, '.', "-7.00"},   //
                      TFormatCase{100.125F, '.', "100.13"}, TFormatCase{12345.678F, '.', "12345.68"},
                      TFormatCase{1e10F, '.', "10000000000.00"}, // no thousands separators
                      TFormatCase{1.5F, ',', "1,50"},            // the separator is the caller's
                      TFormatCase{-0.125F, ',', "-0,13"},
                      TFormatCase{std::numeric_limits<float>::infinity(), '.', "INF"},
                      TFormatCase{-std::numeric_limits<float>::infinity(), '.', "-INF"},
                      TFormatCase{std::numeric_limits<float>::quiet_NaN(), '.', "NAN"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The result has 39 digits before the separator, far more than a 64-bit integer of hundredths
// could hold.
TEST(TwoDecimalsTest, LargestFloatKeepsEveryDigit) {
    EXPECT_EQ(FormatTwoDecimals(std::numeric_limits<float>::max(), '.'),
              "340282346638528859811704183484516925440.00");
}

TEST(TwoDecimalsTest, DoubleRoundsItsExactValue) {
    EXPECT_EQ(FormatTwoDecimals(0.015, '.'), "0.01");   // stored as 0.01499999...; times 100 rounds to 1.5
    EXPECT_EQ(FormatTwoDecimals(-0.045, '.'), "-0.04"); // stored as -0.04499999...
    EXPECT_EQ(FormatTwoDecimals(0.025, '.'), "0.03");   // stored as 0.02500000...1
    EXPECT_EQ(FormatTwoDecimals(-0.125, '.'), "-0.13"); // exactly half-way
    // Narrowed to float, this value would become 500000.3125 and read 500000.31, so a double must
    // not pass through float on its way to the text.
    EXPECT_EQ(FormatTwoDecimals(500000.30000000447, '.'), "500000.30");
}
