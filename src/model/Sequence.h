#pragma once

#include "model/Tcable.h"
#include "model/Tquadripole.h"

#include <array>
#include <cstdint>

inline constexpr int MaxQuadripoles = 16000;
inline constexpr int LevelCount = 64;
inline constexpr int SpacingCount = 3;

// One spacing: the dipole length as a multiple of the grid spacing, and 64 depth-level flags.
// Level[i] is 1 when depth level i + 1 is selected.
struct TSpacing {
    float Factor;
    std::array<uint8_t, LevelCount> Level;
};

// The survey document: the grid and electrodes, the quadripole table, the array types,
// the three spacings and the channel fields. About 300 KB: always allocate it on the heap.
struct TSequence : TCable {
    std::array<TQuadripole, MaxQuadripoles> Quadripoles;
    int32_t QuadCount;
    int32_t ArrayType;
    int32_t BoreholeArrayType;
    std::array<TSpacing, SpacingCount> Spacings;
    int32_t NbChannel;
    int32_t MaxChannelUsed;

    TSequence();
};

// The number of level flags of the spacing that are exactly 1.
int32_t CountLevels(const TSpacing& spacing);
// Selects levels 1 to n and clears the others; n = 0 clears every flag.
void SetFirstLevels(TSpacing& spacing, int32_t n);
