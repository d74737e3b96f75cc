#pragma once

#include "model/Origin.h"

#include <array>
#include <cstdint>

// One slot of the electrode table. Electrode e lives in slot e and its Number is e; 0 marks an empty slot.
struct TElectrode {
    float X;
    float Y;
    float Z;
    int32_t Number;

    friend bool operator==(const TElectrode&, const TElectrode&) = default;
};

inline constexpr int ElectrodeSlots = 2048;
// The lookups, grid inference and the file writer scan slots 1 to LastScannedSlot.
inline constexpr int LastScannedSlot = 1999;
// Distances at or below this count as zero (metres).
inline constexpr double CoordinateTolerance = 0.001;

// The grid on which electrodes may stand, and the electrode table.
struct TCable {
    float XGridOffset;
    float YZGridOffset;
    float XGridSpacing;
    float YZGridSpacing;
    int32_t NbNodes;
    int32_t XGridSize;
    int32_t YZGridSize;
    std::array<TElectrode, ElectrodeSlots> Electrodes;
    // The real-world point every coordinate above is measured from; the sequence file does not hold it.
    TOrigin Origin;

    TCable();

    void ResetGrid();
    // Measures every coordinate from the origin moved by `shift`: the shift is added to Origin and
    // taken from every electrode and from the grid offsets (the second one on Z for a borehole survey,
    // on Y otherwise), so that each keeps its real position.
    void MoveOrigin(const TOrigin& shift, bool borehole);
    // The number of the lowest electrode within CoordinateTolerance of (x, y), or 0.
    int32_t FindElectrodeXY(float x, float y) const;
    // The number of the lowest electrode within CoordinateTolerance of (x, z), or 0.
    int32_t FindElectrodeXZ(float x, float z) const;
};

// True when the stored coordinate lies inside the inclusive tolerance interval around the query.
inline bool WithinTolerance(float stored, float query) {
    const double q = query;
    return q - CoordinateTolerance <= stored && stored <= q + CoordinateTolerance;
}
