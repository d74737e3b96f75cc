/*
 * Remembers the median depth of each set of pair offsets, so that quadripoles differing only in
 * place share one computation.
 */
#include "picture/ShapeDepths.h"

#include <bit>
#include <functional>

size_t TShapeDepths::THash::operator()(const TKey& key) const {
    size_t hash = key.Present;
    for (const uint64_t bits : key.Bits) {
        hash = hash * 1099511628211U ^ std::hash<uint64_t>{}(bits);
    }
    return hash;
}

std::optional<double> TShapeDepths::DepthOf(const TSurfaceQuadripole& electrodes) {
    const TPairOffsets offsets = PairOffsets(electrodes);
    TKey key;
    for (size_t pair = 0; pair < offsets.size(); ++pair) {
        if (offsets[pair]) {
            // Separates a missing pair from one whose offset is (0, 0), as both leave zero bits in
            // the key.
            key.Present |= 1U << pair;
            key.Bits[2 * pair] = std::bit_cast<uint64_t>(offsets[pair]->X);
            key.Bits[2 * pair + 1] = std::bit_cast<uint64_t>(offsets[pair]->Y);
        }
    }
    const auto found = Depths.find(key);
    if (found != Depths.end()) {
        return found->second;
    }
    // An empty result is stored too, so a shape without a median depth is not searched again.
    return Depths.emplace(key, MedianDepthOfOffsets(offsets)).first->second;
}
