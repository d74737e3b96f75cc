#pragma once

#include "model/Tcable.h"
#include "model/Tquadripole.h"

#include <array>
#include <cstdint>

inline constexpr int MaxQuadripoles = 16000;
inline constexpr int LevelCount = 64;
inline constexpr int SpacingCount = 3;
// The separation factors s of the multiple-gradient array run from 1 to this; 8 is selected in a new
// document.
inline constexpr int GradientSeparationCount = 30;
inline constexpr int DefaultGradientSeparation = 8;

// One spacing: the dipole length as a multiple of the grid spacing, and 64 depth-level flags.
// Level[i] is 1 when depth level i + 1 is selected.
struct TSpacing {
    float Factor;
    std::array<uint8_t, LevelCount> Level;

    friend bool operator==(const TSpacing&, const TSpacing&) = default;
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
    // The multiple-gradient array's separation factors: GradientSeparations[s - 1] is 1 when s is
    // selected.
    std::array<uint8_t, GradientSeparationCount> GradientSeparations;

    TSequence();
};

// The number of level flags of the spacing that are exactly 1.
int32_t CountLevels(const TSpacing& spacing);
// Selects levels 1 to n and clears the others; n = 0 clears every flag.
void SetFirstLevels(TSpacing& spacing, int32_t n);
