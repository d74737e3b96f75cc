#include "model/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// The value times 100 rounded to an integer, half away from zero, from the exact value. For a float
// the double product is exact (at most 29 significant bits). For other doubles it may be rounded, and
// it lands exactly on a half only when the exact product lies just beside it: the rounding error, which
// fma gives exactly, tells on which side.
double Hundredths(double value) {
    const double product = value * 100.0;
    const double error = std::fma(value, 100.0, -product);
    if (error == 0.0 || std::fabs(product - std::trunc(product)) != 0.5) {
        return std::round(product);
    }
    const bool awayFromZero = (error > 0.0) == (product > 0.0);
    return awayFromZero ? std::round(product) : std::trunc(product);
}

} // namespace

std::string FormatTwoDecimals(double value, char decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    const double hundredths = Hundredths(value);
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(hundredths),
                                   std::chars_format::fixed, 0)
                         .ptr;
    std::string text(digits.data(), end);
    if (text.size() < 3) {
        text.insert(0, 3 - text.size(), '0');
    }
    text.insert(text.size() - 2, 1, decimalSeparator);
    if (hundredths < 0) {
        text.insert(0, 1, '-');
    }
    return text;
}

namespace {

template <typename T> std::string Shortest(T value) {
    std::array<char, 32> digits{};
    const T unsigned0 = value == T{0} ? T{0} : value;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), unsigned0).ptr;
    return std::string(digits.data(), end);
}

} // namespace

std::string FormatShortest(float value) {
    return Shortest(value);
}

std::string FormatShortest(double value) {
    return Shortest(value);
}
