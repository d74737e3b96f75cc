#include "files/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

std::string FormatTwoDecimals(float value, char decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // A float times 100 needs at most 29 significant bits, so the double product is exact, and
    // std::round rounds half away from zero.
    const double hundredths = std::round(static_cast<double>(value) * 100.0);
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
