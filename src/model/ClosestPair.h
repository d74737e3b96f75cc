#pragma once

#include <cstdint>
#include <vector>

// The smallest distance above CoordinateTolerance between an electrode and one of the next
// `window` electrodes after it, in slot order, and the first pair met at that distance when the
// electrodes are taken in slot order and each with its followers in slot order.
//
// `slots` are the defined slots in ascending order and `coordinates` their coordinate on one axis.
// A window below 1 compares an electrode with the next slot only, when that slot is defined.
// Distance is `noPair` and both slots 0 when no pair comes under `noPair`.
struct TClosestPair {
    float Distance = 0.0F;
    int32_t First = 0;
    int32_t Second = 0;
};
TClosestPair FindClosestPair(const std::vector<int32_t>& slots, const std::vector<float>& coordinates,
                             int32_t window, float noPair);
