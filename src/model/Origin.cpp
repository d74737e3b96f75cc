/*
 * Turns real coordinates in double into floats measured from an origin and back, reports what the
 * rounding to float loses, and suggests an origin that makes the loss small. The checks and the
 * messages both go through HeldCoordinate, so they describe the same rounded float. A suggestion
 * changes only the axes whose offset fails the check.
 */
#include "model/Origin.h"

#include "model/Tcable.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Origins are suggested on multiples of this many metres.
constexpr double OriginStep = 100.0;

std::string Metres(double value) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.3f", value);
    return text.data();
}

// The origin's coordinate on the second axis of the grid.
double& SecondAxis(TOrigin& origin, bool borehole) {
    return borehole ? origin.Z : origin.Y;
}

} // namespace

float HeldCoordinate(double value, double origin) {
    // The subtraction runs in double, so only the small difference is rounded: 5123456.789 less
    // 5123400 keeps 56.789 to within a few millionths.
    return static_cast<float>(value - origin);
}

bool IsHeldWithinTolerance(double value, double origin) {
    return std::fabs(static_cast<double>(HeldCoordinate(value, origin)) - (value - origin)) <=
           CoordinateTolerance;
}

std::string HeldCoordinateLoss(const std::string& name, double value, double origin) {
    const double held = static_cast<double>(HeldCoordinate(value, origin)) + origin;
    return name + " " + Metres(value) + " is held as " + Metres(held) + ", " +
           Metres(std::fabs(held - value)) + " m off";
}

double OriginBelow(double lowest) {
    // Rounding down rather than towards zero keeps the result at or below a negative value too:
    // -250 gives -300.
    return std::floor(lowest / OriginStep) * OriginStep;
}

double TrueCoordinate(float stored, double origin) {
    if (origin == 0.0) {
        return stored;
    }
    // Through the decimal text a stored 0.1f adds 0.1 to the origin, where widening the float
    // would add about 0.1000000015.
    std::array<char, 32> digits{};
    // The last byte is kept back for the terminator that strtod needs.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size() - 1, stored).ptr;
    *end = '\0';
    return origin + std::strtod(digits.data(), nullptr);
}

std::vector<std::string> OffsetPrecisionProblems(double xOffset, double yzOffset, const TOrigin& origin,
                                                 bool borehole) {
    std::vector<std::string> problems;
    if (!IsHeldWithinTolerance(xOffset, origin.X)) {
        problems.push_back(HeldCoordinateLoss("X offset", xOffset, origin.X));
    }
    const double second = borehole ? origin.Z : origin.Y;
    if (!IsHeldWithinTolerance(yzOffset, second)) {
        problems.push_back(HeldCoordinateLoss(borehole ? "Z offset" : "Y offset", yzOffset, second));
    }
    return problems;
}

TOrigin SuggestedOffsetOrigin(double xOffset, double yzOffset, const TOrigin& origin, bool borehole) {
    TOrigin suggested = origin;
    if (!IsHeldWithinTolerance(xOffset, origin.X)) {
        suggested.X = OriginBelow(xOffset);
    }
    // Refers into the copy, so the assignment below changes the suggestion and not the given
    // origin.
    double& second = SecondAxis(suggested, borehole);
    if (!IsHeldWithinTolerance(yzOffset, second)) {
        second = OriginBelow(yzOffset);
    }
    return suggested;
}

std::string OriginText(const TOrigin& origin) {
    return "(" + Metres(origin.X) + ", " + Metres(origin.Y) + ", " + Metres(origin.Z) + ")";
}
