#pragma once

#include "model/Tcable.h"

#include <cstdint>
#include <vector>

// Answers which electrode stands at a position: the generators' view of the electrode lookup.
// The second coordinate is Y for surface surveys and Z for borehole surveys.
class TElectrodeLocator {
  public:
    virtual ~TElectrodeLocator() = default;
    virtual int32_t Find(float x, float second) const = 0;
};

// The reference lookup: a scan of the electrode table for every question.
class TScanLocator final : public TElectrodeLocator {
  public:
    TScanLocator(const TCable& cable, bool borehole) : Cable(cable), Borehole(borehole) {}
    int32_t Find(float x, float second) const override;

  private:
    const TCable& Cable;
    bool Borehole;
};

// An index of the electrode table built once for a generation run. It answers exactly what the
// scan answers (the lowest number inside the inclusive tolerance box, slots 1 to 1999, nothing
// when NbNodes is 0) by looking only at the electrodes of the cells that the box touches.
// Cells form a regular grid over the electrodes' bounding box; electrodes with an infinite
// coordinate stay outside the cells and are checked on every question.
class TElectrodeIndex final : public TElectrodeLocator {
  public:
    TElectrodeIndex(const TCable& cable, bool borehole);
    int32_t Find(float x, float second) const override;

  private:
    struct TEntry {
        float X;
        float Second;
        int32_t Number;
    };
    // The cells along one axis: from Minimum, 1 / PerMetre wide, Count of them.
    struct TCellAxis {
        double Minimum = 0.0;
        double Maximum = 0.0;
        double PerMetre = 1.0;
        int32_t Count = 1;
        int32_t CellOf(double coordinate) const;
    };

    void Build(const std::vector<TEntry>& finite);
    int32_t FirstMatch(const TEntry* begin, const TEntry* end, float x, float second, int32_t best) const;

    TCellAxis XCells;
    TCellAxis SecondCells;
    // Electrodes sorted by cell, each cell's electrodes by number; cell c holds the entries from
    // CellStart[c] to CellStart[c + 1].
    std::vector<int32_t> CellStart;
    std::vector<TEntry> Entries;
    std::vector<TEntry> Unbounded;
};
