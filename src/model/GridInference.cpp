#include "model/GridInference.h"

#include "model/ClosestPair.h"

#include <algorithm>
#include <cmath>

namespace {

// Start values of the searches and the bound above which a result counts as not found.
constexpr float InitialSmallest = 10000000.0F;
constexpr float InitialLargest = -10000000.0F;
constexpr float NoResult = 9999999.0F;
constexpr float FractionScale = 100.0F;
constexpr double Tenth = 0.1;

struct TAxisFields {
    float TElectrode::*Coordinate;
    float TCable::*Offset;
    float TCable::*Spacing;
    int32_t TCable::*Size;
};

TAxisFields FieldsOf(TGridAxis axis) {
    switch (axis) {
    case TGridAxis::X:
        return {&TElectrode::X, &TCable::XGridOffset, &TCable::XGridSpacing, &TCable::XGridSize};
    case TGridAxis::Y:
        return {&TElectrode::Y, &TCable::YZGridOffset, &TCable::YZGridSpacing, &TCable::YZGridSize};
    case TGridAxis::Z:
        break;
    }
    return {&TElectrode::Z, &TCable::YZGridOffset, &TCable::YZGridSpacing, &TCable::YZGridSize};
}

bool IsDefined(const TCable& cable, int32_t slot) {
    return cable.Electrodes[slot].Number != 0;
}

// Visits the defined slots 1 to 1999 in ascending order, stopping once NbNodes of them have been met.
template <typename Visit> void ForEachCountedSlot(const TCable& cable, Visit visit) {
    int32_t met = 0;
    for (int32_t slot = 1; slot <= LastScannedSlot && met < cable.NbNodes; ++slot) {
        if (IsDefined(cable, slot)) {
            visit(slot);
            ++met;
        }
    }
}

// Visits the coordinate of the counted slots in ascending order.
template <typename Visit> void ForEachCountedCoordinate(const TCable& cable, TGridAxis axis, Visit visit) {
    const auto coordinate = FieldsOf(axis).Coordinate;
    ForEachCountedSlot(cable, [&](int32_t slot) { visit(cable.Electrodes[slot].*coordinate); });
}

// The smallest coordinate of the counted electrodes; 0.0 without electrodes or above NoResult.
float SmallestCoordinate(const TCable& cable, TGridAxis axis) {
    float smallest = 0.0F;
    if (cable.NbNodes != 0) {
        smallest = InitialSmallest;
        ForEachCountedCoordinate(cable, axis, [&](float c) {
            if (c < smallest) {
                smallest = c;
            }
        });
    }
    return smallest > NoResult ? 0.0F : smallest;
}

// The smallest distance above CoordinateTolerance between each electrode and the next NbNodes - 1
// defined electrodes after it (InitialSmallest when there is none), and the first pair found at it.
TClosestPair SmallestDistance(const TCable& cable, TGridAxis axis) {
    const auto coordinate = FieldsOf(axis).Coordinate;
    std::vector<int32_t> slots;
    std::vector<float> coordinates;
    for (int32_t slot = 1; slot <= LastScannedSlot; ++slot) {
        if (IsDefined(cable, slot)) {
            slots.push_back(slot);
            coordinates.push_back(cable.Electrodes[slot].*coordinate);
        }
    }
    return FindClosestPair(slots, coordinates, std::max(cable.NbNodes, 1) - 1, InitialSmallest);
}

// The fraction of a step rounded to tenths: 0.0, 0.1, ... 1.0.
float RoundedFraction(float fraction) {
    const auto hundredths = static_cast<int32_t>(static_cast<long double>(FractionScale) * fraction);
    return static_cast<float>(static_cast<long double>((hundredths + 5) / 10) * Tenth);
}

// Shrinks the step by the rounded fraction at which each electrode lies between two nodes of it;
// tells shrunk the number of each electrode that did.
template <typename Shrunk>
float RefineSpacing(const TCable& cable, TGridAxis axis, float step, float offset, Shrunk shrunk) {
    ForEachCountedSlot(cable, [&](int32_t slot) {
        const float c = cable.Electrodes[slot].*FieldsOf(axis).Coordinate;
        const long double steps = (static_cast<long double>(c) - offset) / step;
        const auto fraction = RoundedFraction(static_cast<float>(std::fmod(steps, 1.0L)));
        if (fraction > CoordinateTolerance && fraction < 1.0F) {
            step = static_cast<float>(static_cast<long double>(fraction) * step);
            shrunk(slot);
        }
    });
    return step;
}

// Nodes from the offset to the largest coordinate; 1 when that is not a positive count that fits.
int32_t NodeCount(float offset, float spacing, float largest) {
    const auto halfRounded =
        static_cast<float>((static_cast<long double>(largest) - offset) / spacing + 0.5L);
    const long double count = static_cast<long double>(halfRounded) + 1.0L;
    if (!(count >= 1.0L && count < 2147483648.0L)) {
        return 1;
    }
    return static_cast<int32_t>(count);
}

void InferGrid(TCable& cable, TGridAxis axis) {
    const TAxisFields fields = FieldsOf(axis);
    int32_t count = 1;
    if (cable.NbNodes != 0) {
        InferSpacing(cable, axis);
        if (cable.*fields.Spacing != 0.0F) {
            count = NodeCount(cable.*fields.Offset, cable.*fields.Spacing, MaximumCoordinate(cable, axis));
        }
    }
    cable.*fields.Size = count;
}

} // namespace

void InferGridX(TCable& cable) {
    InferGrid(cable, TGridAxis::X);
}

void InferGridY(TCable& cable) {
    InferGrid(cable, TGridAxis::Y);
}

void InferGridZ(TCable& cable) {
    InferGrid(cable, TGridAxis::Z);
}

float InferSpacing(TCable& cable, TGridAxis axis) {
    float spacing = 1.0F;
    if (cable.NbNodes != 0) {
        spacing = SmallestDistance(cable, axis).Distance;
        const float offset = MinimumCoordinate(cable, axis);
        if (spacing < NoResult) {
            spacing = RefineSpacing(cable, axis, spacing, offset, [](int32_t) {});
        }
    }
    if (spacing > NoResult) {
        spacing = 0.0F;
    }
    cable.*FieldsOf(axis).Spacing = spacing;
    return spacing;
}

float MinimumCoordinate(TCable& cable, TGridAxis axis) {
    const float smallest = SmallestCoordinate(cable, axis);
    cable.*FieldsOf(axis).Offset = smallest;
    return smallest;
}

float MaximumCoordinate(const TCable& cable, TGridAxis axis) {
    float largest = 0.0F;
    if (cable.NbNodes != 0) {
        largest = InitialLargest;
        ForEachCountedCoordinate(cable, axis, [&](float c) {
            if (c > largest) {
                largest = c;
            }
        });
    }
    if (largest < -NoResult) {
        largest = 0.0F;
    }
    return largest;
}

TSpacingCause ExplainSpacing(const TCable& cable, TGridAxis axis) {
    TSpacingCause cause;
    const TClosestPair closest = SmallestDistance(cable, axis);
    if (cable.NbNodes == 0 || !(closest.Distance < NoResult)) {
        return cause;
    }
    cause.First = closest.First;
    cause.Second = closest.Second;
    cause.Distance = closest.Distance;
    RefineSpacing(cable, axis, closest.Distance, SmallestCoordinate(cable, axis),
                  [&](int32_t slot) { cause.BetweenNodes.push_back(slot); });
    return cause;
}
