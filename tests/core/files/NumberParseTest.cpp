/*
 * Tests the parsers for decimal integers and reals, which return an empty optional for text they
 * refuse. Both must use the whole text: a leading or trailing space, a stray letter or a decimal
 * comma makes it no number.
 */
#include "files/NumberParse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// An Expected of nullopt means the text must be refused.
struct TIntegerCase {
    const char* Text;
    std::optional<int32_t> Expected;
};

struct TRealCase {
    const char* Text;
    std::optional<float> Expected;
};

// The quotes make an empty text or a stray space visible in a failure message.
void PrintTo(const TIntegerCase& c, std::ostream* out) {
    *out << '"' << c.Text << '"';
}

void PrintTo(const TRealCase& c, std::ostream* out) {
    *out << '"' << c.Text << '"';
}

class DecimalIntegerTest : public ::testing::TestWithParam<TIntegerCase> {};
class DecimalRealTest : public ::testing::TestWithParam<TRealCase> {};

} // namespace

TEST_P(DecimalIntegerTest, ReadsWholeDecimalIntegers) {
    EXPECT_EQ(ParseDecimalInteger(GetParam().Text), GetParam().Expected);
}

// 2147483647 is the largest int32_t; one more must be refused, not wrapped to a negative number. A
// single sign is accepted, but only with digits after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalIntegerTest,
    ::testing::Values(TIntegerCase{"12", 12}, TIntegerCase{"-3", -3}, TIntegerCase{"+7", 7},
                      TIntegerCase{"0", 0}, TIntegerCase{"2147483647", 2147483647},
                      TIntegerCase{"2147483648", std::nullopt}, TIntegerCase{"7.5", std::nullopt},
                      TIntegerCase{"", std::nullopt}, TIntegerCase{"#", std::nullopt},
                      TIntegerCase{"+", std::nullopt}, TIntegerCase{"+-1", std::nullopt},
                      TIntegerCase{"1e3", std::nullopt}, TIntegerCase{"0x10", std::nullopt},
                      TIntegerCase{" 1", std::nullopt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(DecimalRealTest, ReadsDecimalRealsWithAPoint) {
    // Compares floats exactly, so "0.1" must give the very float that the literal 0.1F gives.
    EXPECT_EQ(ParseDecimalReal(GetParam().Text), GetParam().Expected);
}

// Digits may be missing on one side of the point, as in "2." and ".25", but not on both. 1e39 is
// refused because the largest float is about 3.4e38. Infinity, nan and hexadecimal reals, which
// strtof would accept, are refused as well.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalRealTest,
                         ::testing::Values(TRealCase{"1.50", 1.5F}, TRealCase{"-2.25", -2.25F},
                                           TRealCase{"+3", 3.0F}, TRealCase{"2.", 2.0F},
                                           TRealCase{".25", 0.25F}, TRealCase{"-.5", -0.5F},
                                           TRealCase{"1e2", 100.0F}, TRealCase{"2.5E-1", 0.25F},
                                           TRealCase{"0.1", 0.1F}, TRealCase{"1,5", std::nullopt},
                                           TRealCase{"abc", std::nullopt}, TRealCase{"", std::nullopt},
                                           TRealCase{"-", std::nullopt}, TRealCase{"inf", std::nullopt},
                                           TRealCase{"-infinity", std::nullopt},
                                           TRealCase{"nan", std::nullopt}, TRealCase{"0x1p3", std::nullopt},
                                           TRealCase{"1e39", std::nullopt}, TRealCase{"1.5e", std::nullopt},
                                           TRealCase{"1.5 ", std::nullopt}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
