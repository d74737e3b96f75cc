/*
 * Formats a coordinate for export, in double precision once an origin applies.
 */
#include "files/TrueCoordinateText.h"

#include "model/NumberFormat.h"
#include "model/Origin.h"

#include <array>
#include <charconv>

std::string FormatTrueCoordinate(float stored, double origin) {
    if (origin == 0.0) {
        return FormatShortest(stored);
    }
    std::array<char, 32> digits{};
    const double value = TrueCoordinate(stored, origin);
    // Negative zero equals 0.0, so it comes out as 0, not -0.
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value == 0.0 ? 0.0 : value).ptr;
    return std::string(digits.data(), end);
}
