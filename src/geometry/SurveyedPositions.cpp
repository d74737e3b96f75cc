/*
 * Brings surveyed double coordinates into the float electrode table by subtracting an origin, and
 * helps to choose that origin. SuggestedOrigin proposes one, PrecisionProblems tells what a given
 * origin still leaves out of tolerance, and StoreSurveyedPositions writes the table. The check
 * speaks for the stored table only when both are given the same origin.
 */
#include "geometry/SurveyedPositions.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

void StoreSurveyedPositions(TSequence& sequence, const std::vector<TSurveyedPosition>& positions,
                            const TOrigin& origin) {
    // Clearing first removes electrodes whose numbers are not among the new positions.
    sequence.Electrodes.fill(TElectrode{});
    int32_t count = 0;
    for (const TSurveyedPosition& p : positions) {
        if (p.Number >= 1 && p.Number <= LastScannedSlot) {
            sequence.Electrodes[static_cast<size_t>(p.Number)] =
                TElectrode{HeldCoordinate(p.X, origin.X), HeldCoordinate(p.Y, origin.Y),
                           HeldCoordinate(p.Z, origin.Z), p.Number};
            ++count;
        }
    }
    sequence.NbNodes = count;
    sequence.Origin = origin;
}

std::vector<std::string> PrecisionProblems(const std::vector<TSurveyedPosition>& positions,
                                           const TOrigin& origin) {
    std::vector<std::string> problems;
    for (const TSurveyedPosition& p : positions) {
        const std::initializer_list<std::tuple<const char*, double, double>> axes{
            {"X", p.X, origin.X}, {"Y", p.Y, origin.Y}, {"Z", p.Z, origin.Z}};
        for (const auto& [axis, value, zero] : axes) {
            // Each axis is judged by itself, so one electrode can give up to three lines.
            if (!IsHeldWithinTolerance(value, zero)) {
                problems.push_back("electrode " + std::to_string(p.Number) + ": " +
                                   HeldCoordinateLoss(axis, value, zero));
            }
        }
    }
    return problems;
}

TOrigin SuggestedOrigin(const std::vector<TSurveyedPosition>& positions) {
    TOrigin origin;
    // Pairs each coordinate with the origin field that shifts it, so one loop serves the three
    // axes.
    const std::array<std::pair<double TSurveyedPosition::*, double TOrigin::*>, 3> axes{
        {{&TSurveyedPosition::X, &TOrigin::X},
         {&TSurveyedPosition::Y, &TOrigin::Y},
         {&TSurveyedPosition::Z, &TOrigin::Z}}};
    for (const auto& axis : axes) {
        // Named copies: a lambda cannot capture a structured binding.
        const auto coordinate = axis.first;
        const auto shift = axis.second;
        // Tested as if nothing were subtracted. An empty list answers false, which keeps front()
        // below from being called on it.
        const bool needed = std::any_of(positions.begin(), positions.end(), [&](const TSurveyedPosition& p) {
            return !IsHeldWithinTolerance(p.*coordinate, 0.0);
        });
        if (needed) {
            double lowest = positions.front().*coordinate;
            for (const TSurveyedPosition& p : positions) {
                lowest = std::min(lowest, p.*coordinate);
            }
            // Starting from the lowest value leaves no negative remainders: 5123456.789 gives
            // 5123400, and 56.789 is left to hold.
            origin.*shift = OriginBelow(lowest);
        }
    }
    return origin;
}
