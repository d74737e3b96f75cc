#pragma once

#include "generate/GenerationRun.h"
#include "model/Sequence.h"

#include <array>
#include <cstdint>

inline bool IsSpacingUsed(const TSpacing& spacing) {
    return CountLevels(spacing) != 0;
}
inline bool IsLevelSelected(const TSpacing& spacing, int32_t n) {
    return spacing.Level[n - 1] != 0;
}

inline constexpr std::array<int, SpacingCount> FirstToThird{0, 1, 2};
inline constexpr std::array<int, SpacingCount> ThirdToFirst{2, 1, 0};

// How a generator goes through the nodes, spacings and levels, and which way its dipoles point
// along the pass axis (1, or -1 towards decreasing coordinates).
struct TSweep {
    TNodeOrder Nodes;
    std::array<int, SpacingCount> Spacings;
    bool LevelsDescending;
    float Direction;
};

// Nodes row by row, spacings first to third, levels 1 to 64.
inline constexpr TSweep Ascending{TNodeOrder::RowByRow, FirstToThird, false, 1.0F};
// The widest separation first: spacings third to first, levels 64 down to 1.
inline constexpr TSweep WidestFirst{TNodeOrder::RowByRow, ThirdToFirst, true, 1.0F};
// The mirror image: nodes from the last back to the first, dipoles towards decreasing coordinates.
inline constexpr TSweep Backwards{TNodeOrder::RowByRowBackwards, FirstToThird, false, -1.0F};

// Calls visit(spacing) for every spacing with a selected level, in the given order. visit
// answers false to stop; so does the result.
template <typename Visit>
bool ForEachUsedSpacing(const TSequence& doc, const std::array<int, SpacingCount>& order, Visit visit) {
    for (const int k : order) {
        const TSpacing& spacing = doc.Spacings[k];
        if (IsSpacingUsed(spacing) && !visit(spacing)) {
            return false;
        }
    }
    return true;
}

// Calls visit(n) for every selected level n of the spacing, 1 to 64 or 64 down to 1. visit answers
// false to stop; so does the result.
template <typename Visit> bool ForEachSelectedLevel(const TSpacing& spacing, bool descending, Visit visit) {
    for (int32_t i = 0; i < LevelCount; ++i) {
        const int32_t n = descending ? LevelCount - i : i + 1;
        if (IsLevelSelected(spacing, n) && !visit(n)) {
            return false;
        }
    }
    return true;
}

// One pass along an axis. For each used spacing in the sweep's order the dipole length
// (direction × F) × d goes into the axis's length field; when spacing(a, F) lets the spacing go on,
// each selected level n is tried in the sweep's order and the candidate that level(n, a, F)
// completes is written. False when the table is full.
template <typename Spacing, typename Level>
bool SweepPass(TGenerationRun& run, const TPassAxis& axis, const TSweep& sweep, Spacing spacing,
               Level level) {
    const float gridSpacing = run.Doc.*axis.GridSpacing;
    return ForEachUsedSpacing(run.Doc, sweep.Spacings, [&](const TSpacing& s) {
        const float factor = s.Factor;
        run.W.*axis.Length = DipoleLength(sweep.Direction * factor, gridSpacing);
        const float a = run.W.*axis.Length;
        return !spacing(a, factor) || ForEachSelectedLevel(s, sweep.LevelsDescending, [&](int32_t n) {
            return !level(n, a, factor) || run.Write();
        });
    });
}
