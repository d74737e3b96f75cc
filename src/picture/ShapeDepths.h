#pragma once

#include "picture/MedianDepth.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

// The median depths of the quadripole shapes met so far. A shape is the set of pair offsets, compared
// bit for bit, so a depth answered from the memory is the very value MedianDepth would compute.
class TShapeDepths {
  public:
    std::optional<double> DepthOf(const TSurfaceQuadripole& electrodes);

  private:
    // The bits of the eight offset coordinates, and which pairs are present.
    struct TKey {
        std::array<uint64_t, 8> Bits{};
        uint32_t Present = 0;
        friend bool operator==(const TKey&, const TKey&) = default;
    };
    struct THash {
        size_t operator()(const TKey& key) const;
    };
    std::unordered_map<TKey, std::optional<double>, THash> Depths;
};
