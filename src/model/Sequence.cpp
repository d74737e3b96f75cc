/*
 * Sets the values of a new survey document, and counts or sets the depth-level flags of a spacing.
 */
#include "model/Sequence.h"

#include <algorithm>
#include <cstring>

TSequence::TSequence() {
    Spacings.fill(TSpacing{0.0F, {}});
    QuadCount = 0;
    ArrayType = 2;
    BoreholeArrayType = 0;
    NbChannel = 10;
    MaxChannelUsed = 1;
    Spacings[0].Factor = 1.0F;
    Spacings[0].Level[0] = 1;
    GradientSeparations.fill(0);
    // Separation s sits at index s - 1, so only factor 8 starts selected.
    GradientSeparations[DefaultGradientSeparation - 1] = 1;
    // A new table reads -1 in every field until the first generation.
    std::memset(Quadripoles.data(), 0xFF, sizeof(Quadripoles));
}

int32_t CountLevels(const TSpacing& spacing) {
    return static_cast<int32_t>(std::count(spacing.Level.begin(), spacing.Level.end(), uint8_t{1}));
}

// An n of LevelCount or more selects every level, and a negative n none.
void SetFirstLevels(TSpacing& spacing, int32_t n) {
    for (int32_t i = 0; i < LevelCount; ++i) {
        spacing.Level[i] = i < n ? 1 : 0;
    }
}
